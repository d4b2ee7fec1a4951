/*
 * Turns script lines into touch and key input. Every press, move and release is fed in and
 * followed by a frame of its own, so the app sees them one after another. Tap and drag are built
 * from those same three steps.
 */
#include "engine/canvas/Canvases.h"
#include "engine/device/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/runtime/Clock.h"
#include "host/script/Commands.h"

using namespace Vantel;

namespace Halcyra {
namespace {

/// A script counts from the top left, the engine from the bottom left.
Vec2 ReadPoint(Arguments& arguments) {
    const float x = arguments.Number();
    const float y = arguments.Number();
    // On a screen 2000 pixels high, a script's y of 100 becomes 1900.
    return {x, static_cast<float>(Screen::Height()) - y};
}

void PressAt(Host& host, Vec2 point) {
    InputFeed::Press(point);
    host.Step();
}

void MoveTo(Host& host, Vec2 point) {
    InputFeed::Move(point);
    host.Step();
}

void Lift(Host& host) {
    InputFeed::Release();
    host.Step();
}

// Waits until a control of that name can be reached, and gives the pixel where it can be hit.
Vec2 AwaitControl(Host& host, const std::string& name) {
    std::optional<Vec2> pixel;
    const auto canBeHit = [&] {
        for (const Canvases::ReachableControl& control : Canvases::ReachableControls()) {
            // If several controls share the name, the first one listed wins.
            if (!pixel && control.object->Name() == name) pixel = control.pixel;
        }
        return pixel.has_value();
    };
    if (!host.RunUntil(canBeHit, ObjectWaitLimit)) throw std::runtime_error("no control of that name can be hit");
    return *pixel;
}

void Tap(Host& host, Arguments& arguments) {
    // A first word that is a number means a point, so a control whose name begins with such a word
    // cannot be tapped by name.
    PressAt(host, arguments.NextIsNumber() ? ReadPoint(arguments) : AwaitControl(host, arguments.Rest()));
    Lift(host);
}

void Drag(Host& host, Arguments& arguments) {
    const Vec2 from = ReadPoint(arguments);
    const Vec2 to = ReadPoint(arguments);
    const float seconds = arguments.Seconds();

    PressAt(host, from);
    // Taken after the press, whose frame is not part of the drag's time.
    const double start = Clock::UnscaledNow();
    for (float done = 0; done < 1 && host.Running();) {
        // One frame ahead, as the move is seen in the frame about to run.
        const auto elapsed = static_cast<float>(Clock::UnscaledNow() - start) + FramePacer::FrameTime;
        // Within half a frame of the end the finger goes exactly to the goal, so rounding adds no
        // extra move. With frames of 0.02 s, a drag of 0.1 s makes five moves: 0.2, 0.4, 0.6, 0.8
        // and 1. A time of 0 jumps there in one move and never divides.
        done = elapsed + FramePacer::FrameTime / 2 < seconds ? elapsed / seconds : 1;
        MoveTo(host, Lerp(from, to, done));
    }
    Lift(host);
}

void Back(Host& host, Arguments&) {
    InputFeed::PressKey(Key::Escape);
    // Without a frame in between, the key would go down and up within the same one.
    host.Step();
    InputFeed::ReleaseKey(Key::Escape);
    host.Step();
}

} // namespace

void AddFingerCommands(Commands& commands) {
    commands["press"] = [](Host& host, Arguments& arguments) { PressAt(host, ReadPoint(arguments)); };
    commands["move"] = [](Host& host, Arguments& arguments) { MoveTo(host, ReadPoint(arguments)); };
    commands["release"] = [](Host& host, Arguments&) { Lift(host); };
    commands.insert({{"tap", Tap}, {"drag", Drag}, {"back", Back}});
}

} // namespace Halcyra
