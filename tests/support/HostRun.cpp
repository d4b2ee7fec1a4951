/*
 * Runs the built host as a child process and talks to it line by line. Commands go out and JSON
 * lines come back over one socket, while errors go to a file that can be read at any time.
 * `_status` is negative until the child has been reaped, which keeps `Finish` and `Kill` from
 * waiting for it twice.
 */
#include "tests/support/HostRun.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <stdexcept>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime/Strings.h"
#include "tests/support/Folders.h"

using namespace Vantel;

namespace Testing {
namespace {

// As shells do, a death by signal is reported as 128 plus its number, so SIGKILL gives 137.
constexpr int FirstSignalStatus = 128;

using Chunk = std::array<char, 4096>;

} // namespace

HostRun::HostRun(const std::filesystem::path& data, std::vector<std::string> arguments, Mode mode) {
    arguments.insert(arguments.begin(), {(BuildFolder() / "halcyra").string(), "--data", data.string()});
    if (mode == Mode::Scripted) arguments.insert(arguments.end(), {"--headless", "--script", "-"});
    std::vector<char*> words;
    // These pointers lead into `arguments`, which must not change from here until the spawn.
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    // A socket rather than pipes: writing to a program that has ended must not raise a signal here.
    std::array<int, 2> ends{};
    // Close-on-exec leaves the child only the copies made below. If it inherited this side as
    // well, it would never see its input end.
    if (!_errors || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw std::runtime_error("Cannot connect to the host program");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(_errors), STDERR_FILENO);
    const int error = posix_spawn(&_process, words.front(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the child's end closed here, reading reports the end once the program has gone.
    close(ends[1]);
    _socket = ends[0];
    if (error != 0) throw std::runtime_error("Cannot start " + arguments.front());
}

HostRun::~HostRun() {
    Kill();
    close(_socket);
    std::fclose(_errors);
}

bool HostRun::Do(std::string_view commands) {
    for (const std::string& text : Strings::Split(commands, '\n')) {
        const std::string line = std::string{Strings::Trim(text)} + '\n';
        if (line == "\n" || line.starts_with('#')) continue;
        send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
        // Waits for each command's reply before sending the next. Blank lines and those starting
        // with # get no reply and were skipped.
        if (!ReadUntil(R"(,"done":")")) return false;
    }
    return true;
}

bool HostRun::ReadUntil(std::string_view text) {
    while (true) {
        // One read may bring several lines or part of one. The rest stays in `_pending` for the
        // next round, and each complete line is kept even if it is not the one sought.
        if (const std::size_t end = _pending.find('\n'); end != std::string::npos) {
            const std::string line = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            _lines.push_back(Data::FromJson(line));
            if (Strings::Contains(line, text)) return true;
            continue;
        }
        Chunk chunk;
        const ssize_t count = read(_socket, chunk.data(), chunk.size());
        if (count <= 0) return false;
        _pending.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

int HostRun::Finish() {
    if (_status >= 0) return _status;
    // Ends the child's input but still lets its last lines be read. They are drained before the
    // wait, so the child cannot block on a full socket.
    shutdown(_socket, SHUT_WR);
    while (ReadUntil("")) {
    }
    int status = 0;
    waitpid(_process, &status, 0);
    return _status = WIFEXITED(status) ? WEXITSTATUS(status) : FirstSignalStatus + WTERMSIG(status);
}

void HostRun::Kill() {
    if (_status >= 0) return;
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
    _status = FirstSignalStatus + SIGKILL;
}

std::vector<Data> HostRun::Lines(std::string_view key) const {
    std::vector<Data> found;
    std::copy_if(_lines.begin(), _lines.end(), std::back_inserter(found),
                 [&](const Data& line) { return line.Find(key); });
    return found;
}

std::vector<std::string> HostRun::HostCalls() const {
    std::vector<std::string> calls;
    // A line with both keys is listed by its `type`, one without it by its `host`.
    for (const Data& line : Lines("host")) calls.push_back(line.At(line.Find("type") ? "type" : "host").AsText());
    return calls;
}

std::string HostRun::Errors() const {
    std::string text;
    Chunk chunk;
    // Reads at an offset of its own, because moving the file position would also move where the
    // child writes next. A failed read counts as the end.
    while (const ssize_t count = std::max<ssize_t>(
               pread(fileno(_errors), chunk.data(), chunk.size(), static_cast<off_t>(text.size())), 0)) {
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    return text;
}

} // namespace Testing
