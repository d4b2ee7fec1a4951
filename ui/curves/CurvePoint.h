#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Transform.h"

namespace Pelmar::Curves {

/// A point through which a curve passes: a fixed place, or wherever a transform is now.
struct ControlPoint {
    Vantel::Vec3 Place() const { return UsePosition ? Position : Point->Position(); }

    bool UsePosition = false;
    Vantel::Handle<Vantel::Transform> Point;
    Vantel::Vec3 Position{0};
    // For a Bezier curve alone.
    Vantel::Handle<Vantel::Transform> Tangent; ///< The handle of the segment that starts here.
    float DistanceOnCurve = 0;
};

/// A sample of a curve. A Catmull-Rom spline fills in only the first two fields.
struct CurvePoint {
    Vantel::Vec3 Position{0};
    float DistanceOnCurve = 0;
    Vantel::Vec3 Tangent{0};
    Vantel::Vec3 Curvature{0};
    Vantel::Vec3 Normal{0};
    float Bank = 0; ///< In degrees.
};

} // namespace Pelmar::Curves
