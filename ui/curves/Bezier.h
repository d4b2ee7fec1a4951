#pragma once

#include <array>

#include "ui/curves/Curve.h"

namespace Pelmar::Curves {

/// A chain of cubic segments. Each point has one handle, which is mirrored for the segment that arrives there.
class Bezier final : public Curve {
public:
    /// The transforms come in pairs, a point and its handle; an odd last one is ignored.
    Bezier(int resolution, const Transforms& controlPoints);

    void MeasureCurve() override { Length = GetCurvePoints().back().DistanceOnCurve; }
    /// Every segment is sampled at both its ends, and the curve's end once more.
    const std::vector<CurvePoint>& GetCurvePoints() override;
    float GetBankUserAngle(float posOnCurve, Vantel::Vec3, Vantel::Vec3, float) const override;

    using Curve::Evaluate;
    Vantel::Vec3 Evaluate(float posOnCurve, Vantel::Vec3& tangent, Vantel::Vec3& curvature) override;
    /// The cubic's parameter at a distance into a segment, by its samples; 0 for a distance beyond it.
    float GetLinearTimeOnCurveSegment(float posOnCurveSegment, float distanceToSegment, int segmentIndex);

    static Vantel::Vec3 Evaluate_Cubic(float t, Vantel::Vec3 p0, Vantel::Vec3 p1, Vantel::Vec3 p2, Vantel::Vec3 p3,
                                       Vantel::Vec3* tangent = nullptr, Vantel::Vec3* curvature = nullptr);
    /// The next sample after `prevPoint`, which it becomes. Its normal stays on the same side.
    static CurvePoint GetPointOnCurve(float t, Vantel::Vec3 p0, Vantel::Vec3 p1, Vantel::Vec3 p2, Vantel::Vec3 p3,
                                      float& distanceOnCurve, CurvePoint& prevPoint);

private:
    std::array<Vantel::Vec3, 4> Segment(int index) const;
    std::vector<float> Distances() const;
    float TimeOfSample(float index) const { return index / static_cast<float>(Resolution - 1); }
};

} // namespace Pelmar::Curves
