#pragma once

#include <span>
#include <string>

#include "engine/math/Vector.h"

namespace Vantel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen. It is listed from the frame in which it began to the one in which it ended, and those are
/// never the same frame.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position; ///< In pixels, from the bottom left.
    Vec2 delta;    ///< Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// `Escape` is the phone's back key.
enum class Key { Escape, Backspace, Enter, Left, Right, Up, Down, D };

/// What the user's fingers and keys do in this frame. Main thread only; `InputFeed` is the other end.
namespace Input {

/// In the order in which they began. The view lasts until the end of the frame.
std::span<const Touch> Touches();

/// While it is off, a finger that comes down beside another is ignored. It is on at first.
void SetMultiTouch(bool enabled);

/// The pointer is the oldest touch. After that ends, its position stays where it was.
Vec2 PointerPosition();
bool PointerHeld();
/// These two, and their like for keys, are true for one frame.
bool PointerPressed();
bool PointerReleased();

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);

/// Shows or hides the keyboard. Nothing is typed while it is hidden.
void SetKeyboardOpen(bool open);
bool KeyboardOpen();
/// What was typed in this frame, in UTF-8.
const std::string& TypedText();

} // namespace Input
} // namespace Vantel
