/*
 * Turns a distance along chained cubics into a point on them. Building the curve samples every
 * segment, adds up the chords between samples and stores the running distance in the control
 * points. Evaluation finds the segment by those distances, interpolates between its samples to get
 * the cubic's parameter, and computes the point from where the control points are now.
 */
#include "ui/curves/Bezier.h"

#include "engine/math/Math.h"

using namespace Vantel;

namespace Pelmar::Curves {

Bezier::Bezier(int resolution, const Transforms& controlPoints) {
    Resolution = resolution;
    SplineColor = {0, 1, 1};
    for (std::size_t i = 0; i + 1 < controlPoints.size(); i += 2)
        AddControlPoint(controlPoints[i], controlPoints[i + 1]);
    MeasureCurve();
}

const std::vector<CurvePoint>& Bezier::GetCurvePoints() {
    if (!CurvePoints.empty()) return CurvePoints;
    // `TimeOfSample` divides by `Resolution - 1`, so a single sample a segment would divide by
    // zero.
    RequireShape(2);

    std::vector<CurvePoint> samples;
    float distance = 0;
    CurvePoint previous{.Position = ControlPoints.front().Place()};
    for (int i = 0; i + 1 < std::ssize(ControlPoints); ++i) {
        const auto [p0, p1, p2, p3] = Segment(i);
        for (int j = 0; j < Resolution; ++j) {
            samples.push_back(GetPointOnCurve(TimeOfSample(j), p0, p1, p2, p3, distance, previous));
        }
        ControlPoints[i + 1].DistanceOnCurve = distance;
    }
    // Segment `k` starts at sample `k * Resolution`; 3 control points at a resolution of 4 give 2
    // * 4 + 1 = 9 samples.
    samples.push_back(previous);
    FixNormals(samples);
    return CurvePoints = std::move(samples);
}

float Bezier::GetBankUserAngle(float posOnCurve, Vec3, Vec3, float) const {
    return RollAt(Distances(), posOnCurve);
}

Vec3 Bezier::Evaluate(float posOnCurve, Vec3& tangent, Vec3& curvature) {
    const CurvePoint& last = GetCurvePoints().back();
    // Caught here because `GetLinearTimeOnCurveSegment` returns 0 at a segment's very end, which
    // would jump back to the start of the last one.
    if (posOnCurve >= Length) {
        tangent = last.Tangent;
        curvature = last.Curvature;
        return last.Position;
    }

    const int k = SegmentAt(Distances(), posOnCurve);
    const float start = ControlPoints[k].DistanceOnCurve;
    const auto [p0, p1, p2, p3] = Segment(k);
    const float t = GetLinearTimeOnCurveSegment(posOnCurve - start, start, k);
    return Evaluate_Cubic(t, p0, p1, p2, p3, &tangent, &curvature);
}

float Bezier::GetLinearTimeOnCurveSegment(float posOnCurveSegment, float distanceToSegment, int segmentIndex) {
    const std::vector<CurvePoint>& samples = GetCurvePoints();
    const auto reach = [&](int i) {
        return samples.at(segmentIndex * Resolution + i).DistanceOnCurve - distanceToSegment;
    };
    // Takes the first sample beyond the distance and interpolates back from it. With 5 samples at
    // 0, 1, 3, 4 and 6, a distance of 2 lies halfway from sample 1 to 2, so the parameter is 1.5 /
    // 4 = 0.375.
    for (int i = 0; i + 1 < Resolution; ++i) {
        if (reach(i + 1) > posOnCurveSegment) {
            return TimeOfSample(i + InverseLerp(reach(i), reach(i + 1), posOnCurveSegment));
        }
    }
    return 0;
}

Vec3 Bezier::Evaluate_Cubic(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3* tangent, Vec3* curvature) {
    const float u = 1 - t;
    if (tangent) *tangent = 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
    if (curvature) *curvature = 6 * u * (p2 - 2.0f * p1 + p0) + 6 * t * (p3 - 2.0f * p2 + p1);
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

CurvePoint Bezier::GetPointOnCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float& distanceOnCurve,
                                   CurvePoint& prevPoint) {
    CurvePoint point;
    point.Position = Evaluate_Cubic(t, p0, p1, p2, p3, &point.Tangent, &point.Curvature);
    point.Bank = GetBankAngle(point.Tangent, point.Curvature, MaxBankAngle);
    // The cross product is zero where the curve runs straight; `FixNormals` fills those normals in
    // once all samples exist.
    point.Normal = Normalized(glm::cross(point.Curvature, point.Tangent));
    point.Normal *= Sign(glm::dot(point.Normal, prevPoint.Normal));
    distanceOnCurve += glm::distance(point.Position, prevPoint.Position);
    point.DistanceOnCurve = distanceOnCurve;
    return prevPoint = point;
}

std::array<Vec3, 4> Bezier::Segment(int index) const {
    const ControlPoint& from = ControlPoints.at(index);
    const ControlPoint& to = ControlPoints.at(index + 1);
    // With the point at 10 and its handle at 12, the arriving segment uses 8, so the tangent is
    // the same on both sides of the joint.
    return {from.Place(), from.Tangent->Position(), 2.0f * to.Place() - to.Tangent->Position(), to.Place()};
}

std::vector<float> Bezier::Distances() const {
    std::vector<float> distances;
    for (const ControlPoint& point : ControlPoints) distances.push_back(point.DistanceOnCurve);
    return distances;
}

} // namespace Pelmar::Curves
