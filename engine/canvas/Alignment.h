#pragma once

#include "engine/math/Vector.h"

namespace Vantel {

/// One of the nine places in a box.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as a share of the box's size, from its bottom left corner.
inline Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2{index % 3, 2 - index / 3} / 2.0f;
}

} // namespace Vantel
