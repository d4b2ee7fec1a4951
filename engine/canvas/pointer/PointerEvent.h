#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"

namespace Vantel {

class Canvas;

enum class PointerButton { Primary, Secondary };

/// What the pointer has done. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vec2 Position;
    Vec2 Delta; ///< Since the last frame.
    PointerButton Button = PointerButton::Primary;
    Handle<Canvas> PressCanvas; ///< Where the press began.

    /// `Delta` in the world units of the pressed canvas; as it stands without one.
    Vec2 WorldDelta() const;
};

} // namespace Vantel
