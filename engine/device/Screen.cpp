/*
 * Reads the screen's measures from `DeviceState` and records there what the app asks of the
 * screen.
 */
#include "engine/device/Screen.h"

#include "engine/device/DeviceState.h"

namespace Vantel::Screen {

int Width() {
    return DeviceState::Current().screenWidth;
}

int Height() {
    return DeviceState::Current().screenHeight;
}

Vec2 Size() {
    return {Width(), Height()};
}

Rect SafeArea() {
    // Without a safe area, the whole screen from (0, 0) counts.
    return DeviceState::Current().safeArea.value_or(Rect::FromCorners({}, Size()));
}

void SetKeepAwake(bool keepAwake) {
    DeviceState::Current().keepAwake = keepAwake;
}

void LockPortrait() {
    DeviceState::Current().portraitLocked = true;
}

void SetTargetFrameRate(int rate) {
    DeviceState::Current().targetFrameRate = rate;
}

} // namespace Vantel::Screen
