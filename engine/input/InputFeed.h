#pragma once

#include <string>

#include "engine/input/Input.h"

/// How a host, or a test, reports the user's doings. They reach `Input` in order, from the next frame on: a press and
/// its release, however quick, take a frame each. Positions are pixels from the bottom left. Main thread only.
namespace Vantel::InputFeed {

void Press(Vec2 position, int finger = 0);
void Move(Vec2 position, int finger = 0);
void Release(int finger = 0);
/// The system took the finger away.
void Cancel(int finger = 0);

void PressKey(Key key);
void ReleaseKey(Key key);
void Type(std::string text);

} // namespace Vantel::InputFeed
