#!/usr/bin/env python3
"""Drives a module with seeded random input, and fails on a crash, a fault, or a state that the back key cannot leave.

Every other episode begins somewhere inside one of the module's journeys; of the rest, some open the module with its
bundle from a local server that may fail the download. Besides taps, drags and poses, the input holds quick taps while
a screen changes, bursts of back, odd messages from the native app, and a close with a new open on its heels. The first
episode is played twice, and must give the same output both times. A command that gets no answer in STALL seconds of
real time counts as a hang. The script of an episode that fails is kept, so that the host can repeat it.
"""
import argparse
import functools
import http.server
import json
import random
import re
import socket
import struct
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

WIDTH, HEIGHT = 360, 720  # The size for which the journeys give their positions.
BACK_PRESSES = 40
STALL = 600
WAYS_OUT = {"Quit", "Exit", "Leave"}  # Mostly spared, so that an episode gets far.
# What may differ between two runs of one script: random ids, temporary folders, and the dates in analytics events.
VARYING = re.compile(r"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}|halcyra-monkey-\w+|\\\"Timestamp\\\":\\\"\d+")
PERMISSIONS = [f"{kind} {answer}" for kind in ("camera", "location", "microphone", "storage")
               for answer in ("allow", "deny", "never", "granted")]
ODD_SENDS = ['{}', 'not json', '{"type": 5}', '{"type": ""}', '[]', '{"type": "ACTIVITY_DONATION_STATUS"}',
             '{"type": "ACTIVITY_DONATION", "donated": "yes"}', '{"type": "ACTIVITY_DONATION_STATUS", "active": true, '
             '"donated": false, "extra": [1, {"a": null}]}', '{"type": "' + "x" * 5000 + '"}', "[" * 300 + "]" * 300,
             '{"type": "GAME_PAUSE"}', '{"type": "\\u0000"}']
# How the bundle server answers an opening: in full, not at all, with an error, or cut off.
DOWNLOADS = ["whole", "whole", "missing", "refused", "cut", "reset"]
SAMPLES = Path(__file__).resolve().parents[2] / "assets/host/package/Resources/Host/Samples"
PHONE = [["network on", "network off"], ["focus off", "focus on", "focus on"], ["floor on", "floor off"],
         ["wearable 1", "wearable 2", "wearable off", "wearable press"], ["ar ok", "ar ok", "ar unsupported", "ar -2"],
         ["space 0", "space 1000000000"], ["donation active", "donation inactive", "donation silent"], PERMISSIONS]


class BundleServer(http.server.ThreadingHTTPServer):
    """Serves the shipped bundles at /MODE/NAME, and fails as the mode says."""

    def __init__(self, folder):
        super().__init__(("127.0.0.1", 0), functools.partial(BundleHandler, directory=folder))
        self.daemon_threads = True
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def url(self, mode, name):
        return f"http://127.0.0.1:{self.server_address[1] if mode != 'refused' else 9}/{mode}/{name}"


class BundleHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def do_GET(self):
        mode, _, name = self.path.strip("/").partition("/")
        file = Path(self.directory) / name
        if mode == "missing" or not file.is_file():
            return self.send_error(404)
        body = file.read_bytes()
        self.send_response(200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if mode == "whole":
            self.wfile.write(body)
        elif mode == "cut":
            self.wfile.write(body[: len(body) // 3])
            self.close_connection = True
        else:  # A reset, midway.
            self.wfile.write(body[: len(body) // 2])
            self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.close_connection = True


class Ended(Exception):
    """The program has ended, well or not."""


class Unreadable(Exception):
    """The program's answer is not what a command gives."""


class Phone:
    """The host program, driven a command at a time."""

    def __init__(self, program, seed, data):
        self.seed, self.script, self.output, self.time, self.stalled = seed, [], [], 0.0, None
        self._errors = tempfile.TemporaryFile("w+")
        self._process = subprocess.Popen(
            [program, "--headless", "--size", f"{WIDTH}x{HEIGHT}", "--seed", str(seed), "--data", data, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._errors, text=True)

    def do(self, command):
        """Runs a command, and returns the line before its "done"."""
        self.script.append(command)
        watchdog = threading.Timer(STALL, self._stall, [command])
        watchdog.start()
        try:
            return self._answer(command)
        finally:
            watchdog.cancel()

    def _answer(self, command):
        try:
            print(command, file=self._process.stdin, flush=True)
        except BrokenPipeError:
            pass
        previous = None
        for text in self._process.stdout:
            try:
                line = json.loads(text)
                self.time = line["t"]
            except (ValueError, TypeError, KeyError) as error:
                raise Unreadable(f"after {command!r}, an output line that is not a timed object: {text[:200]!r}") from error
            if "stats" not in line:
                self.output.append(VARYING.sub("", text))
            if "done" in line:
                return previous
            previous = line
        raise Ended

    def _stall(self, command):
        self.stalled = f"no answer to {command!r} in {STALL} s"
        self._process.kill()

    def finish(self, unreadable=None):
        """Ends the program, and says what went wrong, if anything did."""
        if unreadable:
            self._process.kill()
        self._process.communicate()
        self._errors.seek(0)
        faults = "".join(line for line in self.output if '"fault"' in line)
        if self.stalled or unreadable:
            return f"{self.stalled or unreadable}\n{faults[:1000]}{self._errors.read()[-6000:]}"
        if self._process.returncode != 0:
            return f"exit status {self._process.returncode}\n{faults[:1000]}{self._errors.read()[-6000:]}"
        return None if any("onModuleClosed" in line for line in self.output) else "the back key does not get out"


def act(phone, dice):
    def point():
        return f"{dice.randrange(WIDTH)} {dice.randrange(HEIGHT)}"

    def tap_control():
        answer = phone.do("screen")
        if not answer or "screen" not in answer:
            raise Unreadable(f"the screen command gives {answer!r}")
        controls = answer["screen"]["controls"]
        if dice.random() < 0.9:
            controls = [control for control in controls if control["name"] not in WAYS_OUT]
        return "tap {x} {y}".format(**dice.choice(controls)) if controls else "wait 0.5"

    def hold():
        phone.do(tap_control().replace("tap", "press"))
        phone.do(f"wait {dice.uniform(0, 2):.2f}")
        return "release"

    def quick_taps():
        """Taps what the screen showed, while what the first tap began is still under way."""
        answer = phone.do("screen")
        controls = answer["screen"]["controls"] if answer and "screen" in answer else []
        for _ in range(dice.randint(1, 3)):
            if controls:
                phone.do("tap {x} {y}".format(**dice.choice(controls)))
            phone.do(f"wait {dice.choice([0, 0.02, 0.05, 0.1, 0.3])}")
        return f"tap {point()}"

    def back_burst():
        for _ in range(dice.randint(1, 5)):
            phone.do("back")
            phone.do(f"wait {dice.choice([0, 0.02, 0.1])}")
        return "back"

    def reopen():
        """Closes the module, and opens it again before or while the closing ends in a quit."""
        phone.do("close")
        phone.do(f"wait {dice.choice([0, 0.05, 0.5, 1, 1.5])}")
        return f"open {phone.module}"

    actions = {
        tap_control: 45,
        hold: 3,
        lambda: f"tap {point()}": 8,
        lambda: f"drag {point()} {point()} {dice.uniform(0.05, 1):.2f}": 10,
        lambda: "back": 1.5,
        lambda: f"pose {dice.randint(-180, 180)} {dice.randint(-80, 60)} {dice.randint(-70, 70)}": 10,
        lambda: f"face {dice.choice(['floor', 'target'])}": 6,
        lambda: f"walk {dice.uniform(-1.5, 1.5):.1f} {dice.uniform(-1.5, 1.5):.1f}": 2,
        lambda: f"phone {dice.choice(dice.choice(PHONE))}": 10,
        quick_taps: 5,
        back_burst: 1.5,
        lambda: f"send {dice.choice(ODD_SENDS)}": 2,
        reopen: 0.1,
    }
    phone.do(dice.choices(list(actions), list(actions.values()))[0]())
    phone.do(f"wait {dice.choices([0, 0.05, 0.3, 1, 3, 12], [20, 15, 25, 25, 12, 3])[0]}")


def downloads(seed):
    """Whether the episode opens with a download, whose timing varies from run to run."""
    return seed % 6 == 4


def opening(module, seed, dice, server):
    """The commands that lead to where an episode begins."""
    if downloads(seed):
        configuration = json.loads((SAMPLES / f"{module}.json").read_text())
        mode = dice.choice(DOWNLOADS)
        configuration["assets"] = [server.url(mode, Path(asset).name) for asset in configuration["assets"]]
        return [f"open {json.dumps(configuration)}", "wait 5"]  # A module that cannot load closes.
    if seed % 2 == 0:
        return [f"open {module}", "until onModuleOpened"]
    journey = dice.choice(sorted(Path(__file__).parent.glob(f"{module}*.script")))
    lines = [line for line in map(str.strip, journey.read_text().splitlines()) if line and not line.startswith("#")]
    if f"open {module}" not in lines:
        lines.insert(0, f"open {module}")
    opened = lines.index(f"open {module}") + 1
    return [line for line in lines[:dice.randrange(opened, len(lines))] if not line.startswith("shot ")]


def play(options, seed):
    """Plays one episode. Returns the phone, the game time of the random part, and what went wrong."""
    dice = random.Random(seed)
    with tempfile.TemporaryDirectory(prefix="halcyra-monkey-") as data:
        phone = Phone(options.program, 0 if seed % 2 else seed, data)  # A journey counts on the seed 0.
        phone.module = options.module
        start = end = None
        unreadable = None
        try:
            for command in opening(options.module, seed, dice, options.server):
                phone.do(command)
            start = phone.time
            phone.do("release")
            while phone.time < start + options.episode:
                act(phone, dice)
            end = phone.time
            phone.do("phone focus on")
            for _ in range(BACK_PRESSES):
                phone.do("back")
                phone.do("wait 2")
        except Ended:
            pass
        except Unreadable as error:
            unreadable = str(error)
        random_part = 0.0 if start is None else (phone.time if end is None else end) - start
        return phone, random_part, phone.finish(unreadable)


def report(options, seed, phone, failure):
    kept = Path(tempfile.gettempdir()) / f"{options.module}-{seed}.script"
    header = f"# --size {WIDTH}x{HEIGHT} --seed {phone.seed} --data EMPTY-FOLDER"
    kept.write_text("\n".join([header, *phone.script]) + "\n")
    print(f"{options.module}, seed {seed}, at {phone.time:.0f} s, kept as {kept}: {failure}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program")
    parser.add_argument("module", choices=["hub", "trainer", "venturis"])
    parser.add_argument("--minutes", type=float, default=2, help="of game time under random input, in all")
    parser.add_argument("--episode", type=float, default=240, help="the longest episode, in seconds of game time")
    parser.add_argument("--seed", type=int, default=0, help="of the first episode")
    parser.add_argument("--jobs", type=int, default=1)
    options = parser.parse_args()
    options.server = BundleServer(str(Path(options.program).resolve().parent / "bundles/android"))

    played, failures, seed = 0.0, 0, options.seed
    with ThreadPoolExecutor(options.jobs) as pool:
        while played < options.minutes * 60 and not failures:
            seeds = range(seed, seed + (options.jobs * 4 if options.jobs > 1 else 1))
            for seed, (phone, seconds, failure) in zip(seeds, pool.map(lambda each: play(options, each), seeds)):
                repeat = not failure and seed == options.seed and not downloads(seed)
                if repeat and play(options, seed)[0].output != phone.output:
                    failure = "a second run gives other output"
                if failure:
                    report(options, seed, phone, failure)
                    failures += 1
                played += seconds
            seed += 1
    print(f"{options.module}: {seed - options.seed} episodes, {played / 60:.0f} minutes, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
