#pragma once

#include "engine/math/Rect.h"

/// The phone's screen, in pixels from the bottom left. A window may show it at another size.
namespace Vantel::Screen {

int Width();
int Height();
Vec2 Size();

/// What no notch or rounded corner covers.
Rect SafeArea();

/// Keeps the screen from going to sleep, or leaves that to the system's setting.
void SetKeepAwake(bool keepAwake);
void LockPortrait();

/// Zero or less means the platform's own rate.
void SetTargetFrameRate(int rate);

} // namespace Vantel::Screen
