#include "engine/input/Input.h"

#include "engine/input/InputState.h"
#include "engine/runtime/Engine.h"

namespace Vantel::Input {
namespace {

InputState& State() {
    return Engine::Get<InputState>();
}

} // namespace

std::span<const Touch> Touches() {
    return State().touches;
}

void SetMultiTouch(bool enabled) {
    State().multiTouch = enabled;
}

Vec2 PointerPosition() {
    return State().pointer;
}

bool PointerHeld() {
    return !Touches().empty() && Touches().front().IsDown();
}

bool PointerPressed() {
    return !Touches().empty() && Touches().front().phase == TouchPhase::Began;
}

bool PointerReleased() {
    return !Touches().empty() && !Touches().front().IsDown();
}

bool KeyHeld(Key key) {
    return State().keys[key].down;
}

bool KeyPressed(Key key) {
    return KeyHeld(key) && State().keys[key].changed;
}

bool KeyReleased(Key key) {
    return !KeyHeld(key) && State().keys[key].changed;
}

void SetKeyboardOpen(bool open) {
    State().keyboardOpen = open;
}

bool KeyboardOpen() {
    return State().keyboardOpen;
}

const std::string& TypedText() {
    return State().typed;
}

} // namespace Vantel::Input
