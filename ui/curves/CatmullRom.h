#pragma once

#include <array>

#include "ui/curves/Curve.h"
#include "ui/curves/Vector3Double.h"

namespace Pelmar::Curves {

/// A spline through all its control points, open or closed. Its segments are cubic Hermite curves, which it evaluates
/// in double precision, and always from where the control points are now.
class CatmullRom final : public Curve {
public:
    static constexpr float DefaultEpsilon = 0.001f;

    static void Describe(Vantel::Type<CatmullRom>& type);
    /// Only a holder of settings for data to fill in.
    CatmullRom() = default;
    CatmullRom(int resolution, const Transforms& controlPoints, bool closeLoop);
    CatmullRom(int resolution, const std::vector<Vantel::Vec3>& controlPoints, bool closeLoop);

    static std::vector<Vantel::Vec3> GetCurvePositions(int resolution, const Transforms& controlPoints, bool closeLoop);
    static std::vector<CurvePoint> GetCurvePoints(int resolution, const Transforms& controlPoints, bool closeLoop);

    /// Moves the first control points, and measures again. Throws when given more than it has.
    void UpdateControlPoints(const std::vector<Vantel::Vec3>& updatedCp);

    void MeasureCurve() override;
    const std::vector<CurvePoint>& GetCurvePoints() override;
    float GetBankUserAngle(float posOnCurve, Vantel::Vec3, Vantel::Vec3, float) const override;

    using Curve::Evaluate;
    /// Marches from the start.
    Vantel::Vec3 Evaluate(float pos, Vantel::Vec3& tangent, Vantel::Vec3& curvature) override;
    /// Marches to the distance `pos` from `lastT`, in steps of `epsilon`, and says in `T` where it stopped. All three
    /// are fractions of `Length`.
    Vantel::Vec3 EvaluateLinear(float pos, double lastT, float epsilon, double& T, Vantel::Vec3& tangent,
                                Vantel::Vec3& curvature) const;
    /// Exact at the control points; between them it takes the spline's parameter to be even in distance.
    Vector3Double EvaluateNonlinear(double posOnCurve, Vector3Double& tangent, Vector3Double& curvature) const;

    /// Wraps on a closed curve, and stops at the ends of an open one.
    int GetClampedPointIdx(int pointIdx) const;

    /// The next sample after `prevPoint`, which it becomes.
    static CurvePoint GetPointOnCurve(Vantel::Vec3 p0, Vantel::Vec3 p1, Vantel::Vec3 m0, Vantel::Vec3 m1, float t,
                                      float& distanceOnCurve, CurvePoint& prevPoint);

    /// The Hermite curve from `p0` to `p1`, with the tangents `m0` and `m1` there.
    static Vector3Double Evaluate(Vector3Double p0, Vector3Double p1, Vector3Double m0, Vector3Double m1, double t);
    static Vector3Double Evaluate(Vector3Double p0, Vector3Double p1, Vector3Double m0, Vector3Double m1, double t,
                                  Vector3Double& tangent);
    static Vector3Double Evaluate(Vector3Double p0, Vector3Double p1, Vector3Double m0, Vector3Double m1, double t,
                                  Vector3Double& tangent, Vector3Double& curvature);

    bool CloseLoop = false;
    std::vector<float> CPDists; ///< The distance at each control point, and at the first again if the curve is closed.

private:
    int SegmentCount() const { return static_cast<int>(ControlPoints.size()) - (CloseLoop ? 0 : 1); }
    /// p0, p1, m0 and m1.
    std::array<Vantel::Vec3, 4> Segment(int index) const;
};

} // namespace Pelmar::Curves
