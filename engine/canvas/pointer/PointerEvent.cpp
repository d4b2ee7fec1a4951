/*
 * Projects both ends of the pointer's last move onto the plane of the pressed canvas and takes the
 * difference, or zero if either end has no point there.
 */
#include "engine/canvas/pointer/PointerEvent.h"

#include "engine/canvas/Canvas.h"

namespace Vantel {

Vec2 PointerEvent::WorldDelta() const {
    if (!PressCanvas) return Delta;
    const std::optional<Vec3> from = PressCanvas->GetRect().ScreenToWorld(Position - Delta);
    const std::optional<Vec3> to = PressCanvas->GetRect().ScreenToWorld(Position);
    return from && to ? Vec2{*to - *from} : Vec2{0};
}

} // namespace Vantel
