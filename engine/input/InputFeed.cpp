#include "engine/input/InputFeed.h"

#include "engine/input/InputState.h"
#include "engine/runtime/Engine.h"

namespace Vantel::InputFeed {
namespace {

void Report(InputState::Report report) {
    Engine::Get<InputState>().waiting.push_back(std::move(report));
}

} // namespace

void Press(Vec2 position, int finger) {
    Report(Touch{finger, TouchPhase::Began, position});
}

void Move(Vec2 position, int finger) {
    Report(Touch{finger, TouchPhase::Moved, position});
}

void Release(int finger) {
    Report(Touch{finger, TouchPhase::Ended});
}

void Cancel(int finger) {
    Report(Touch{finger, TouchPhase::Canceled});
}

void PressKey(Key key) {
    Report(InputState::KeyReport{key, true});
}

void ReleaseKey(Key key) {
    Report(InputState::KeyReport{key, false});
}

void Type(std::string text) {
    Report(std::move(text));
}

} // namespace Vantel::InputFeed
