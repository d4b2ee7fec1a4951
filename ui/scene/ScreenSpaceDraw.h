#pragma once

#include "core/HostCopy.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Material;
}

namespace Pelmar::Common {

/// Draws hairlines for debugging over the picture of the camera beside it, in screen pixels. A line stays until
/// `ClearLines`, or for one frame with `drawOnce`. Each framework copy has at most one: a second throws as it is made.
template <class Copy>
class LineDrawer : public Vantel::Component {
public:
    using PointList = Vantel::Shared<std::vector<Vantel::Vec3>>;

    struct LineToDraw {
        PointList Points;
        Vantel::Color Color;
    };

    /// Empty without one.
    static Vantel::Handle<LineDrawer> I() { return Instance(); }

    /// The line follows later changes to the list.
    void DrawLine(PointList points, Vantel::Color color, bool drawOnce);
    void DrawLine(Vantel::Vec3 p0, Vantel::Vec3 p1, Vantel::Color color, bool drawOnce);
    void DrawLine(const std::vector<Vantel::Vec2>& points, Vantel::Color color, bool drawOnce);
    /// A cross.
    void DrawPoint(Vantel::Vec3 p, float pSize, Vantel::Color color, bool drawOnce);
    /// Across the whole screen, through `posOffset`.
    void DrawDirection(Vantel::Vec2 dir, Vantel::Vec2 posOffset, Vantel::Color color, bool drawOnce);
    /// `resolution` is the number of its sides.
    void DrawCircle(Vantel::Vec2 center, float radius, int resolution, Vantel::Color color, bool drawOnce);
    void ClearLines();

private:
    static Vantel::Handle<LineDrawer>& Instance();

    void OnCreate() override;
    void Paint();
    void Paint(const LineToDraw& line);

    std::vector<LineToDraw> _linesToDraw;
    std::vector<LineToDraw> _linesToDrawOnce;
    Vantel::Shared<Vantel::Material> _material;
};

} // namespace Pelmar::Common

namespace Pelmar::Utils {

class ScreenSpaceDraw final : public Common::LineDrawer<HostCopy> {};

} // namespace Pelmar::Utils
