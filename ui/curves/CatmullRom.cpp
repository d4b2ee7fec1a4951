/*
 * Runs a smooth curve through control points and finds the place at a distance along it.
 * `MeasureCurve` samples the segments and keeps the distance at each joint in `CPDists`;
 * evaluation by distance relies on that table and on `Length`, so measuring has to come first.
 * `EvaluateNonlinear` maps a distance straight to a segment and parameter, and `EvaluateLinear`
 * walks over its results in small steps, adding up the ground covered.
 */
#include "ui/curves/CatmullRom.h"

#include <stdexcept>

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Curves {

namespace {

/// A finer march would take seconds.
constexpr float LeastEpsilon = 1e-7f;

} // namespace

void CatmullRom::Describe(Type<CatmullRom>& type) {
    type.Base<Curve>();
    type.Field("CloseLoop", &CatmullRom::CloseLoop);
}

CatmullRom::CatmullRom(int resolution, const Transforms& controlPoints, bool closeLoop) : CloseLoop(closeLoop) {
    Resolution = resolution;
    for (const Handle<Transform>& point : controlPoints) AddControlPoint(point);
    MeasureCurve();
}

CatmullRom::CatmullRom(int resolution, const std::vector<Vec3>& controlPoints, bool closeLoop) : CloseLoop(closeLoop) {
    Resolution = resolution;
    for (const Vec3& point : controlPoints) ControlPoints.push_back({.UsePosition = true, .Position = point});
    MeasureCurve();
}

std::vector<Vec3> CatmullRom::GetCurvePositions(int resolution, const Transforms& controlPoints, bool closeLoop) {
    CatmullRom curve{resolution, controlPoints, closeLoop};
    return Curve::GetCurvePositions(curve, resolution, controlPoints);
}

std::vector<CurvePoint> CatmullRom::GetCurvePoints(int resolution, const Transforms& controlPoints, bool closeLoop) {
    return CatmullRom{resolution, controlPoints, closeLoop}.CurvePoints;
}

void CatmullRom::UpdateControlPoints(const std::vector<Vec3>& updatedCp) {
    if (updatedCp.size() > ControlPoints.size()) throw std::invalid_argument("More positions than control points");
    // Without this `MeasureCurve` would find the old samples and measure those again. The size
    // check comes first, so a refused call changes nothing.
    Clear();
    for (std::size_t i = 0; i < updatedCp.size(); ++i) ControlPoints[i].Position = updatedCp[i];
    MeasureCurve();
}

void CatmullRom::MeasureCurve() {
    const std::vector<CurvePoint>& samples = GetCurvePoints();
    CPDists.clear();
    // Each segment adds `Resolution` samples, and the last one a closing sample. 4 points at a
    // resolution of 10 give 31 samples on an open curve, read at 0, 10, 20 and 30, and 41 on a
    // closed one.
    for (int k = 0; k <= SegmentCount(); ++k) CPDists.push_back(samples.at(k * Resolution).DistanceOnCurve);
    Length = samples.back().DistanceOnCurve;
}

const std::vector<CurvePoint>& CatmullRom::GetCurvePoints() {
    if (!CurvePoints.empty()) return CurvePoints;
    RequireShape(1);

    std::vector<CurvePoint> samples;
    float distance = 0;
    CurvePoint previous{.Position = ControlPoints.front().Place()};
    for (int i = 0; i < SegmentCount(); ++i) {
        const auto [p0, p1, m0, m1] = Segment(i);
        for (int j = 0; j < Resolution; ++j) {
            // The parameter stops short of 1, since the next segment samples that joint as its own
            // start.
            samples.push_back(GetPointOnCurve(p0, p1, m0, m1, static_cast<float>(j) / Resolution, distance, previous));
        }
        if (i == SegmentCount() - 1) samples.push_back(GetPointOnCurve(p0, p1, m0, m1, 1, distance, previous));
    }
    return CurvePoints = std::move(samples);
}

float CatmullRom::GetBankUserAngle(float posOnCurve, Vec3, Vec3, float) const {
    return RollAt(CPDists, posOnCurve);
}

Vec3 CatmullRom::Evaluate(float pos, Vec3& tangent, Vec3& curvature) {
    double reached = 0;
    return EvaluateLinear(pos, 0, DefaultEpsilon, reached, tangent, curvature);
}

Vec3 CatmullRom::EvaluateLinear(float pos, double lastT, float epsilon, double& T, Vec3& tangent,
                                Vec3& curvature) const {
    // Written as a negation so that NaN is refused too.
    if (!(epsilon >= LeastEpsilon)) throw std::invalid_argument("The step of a march along a curve is too small");

    // `lastT` is a copy, so a caller may pass one variable as both `lastT` and `T`.
    T = Clamp(lastT, 0.0, 1.0);
    Vector3Double slope, bend;
    Vector3Double point = EvaluateNonlinear(T * Length, slope, bend);

    const double way = Clamp(pos, 0.0f, Length) - Length * T;
    const double step = way < 0 ? -epsilon : epsilon;
    // Each step is measured as a chord and taken off the way to go, so the march can overshoot by
    // part of a step. With a `Length` of 100, going from a `lastT` of 0.5 to 52 leaves 2 to cover:
    // about 20 steps of 0.001 where the parameter is even in distance.
    for (double remaining = std::abs(way); remaining > 0;) {
        T += step;
        const Vector3Double next = EvaluateNonlinear(T * Length, slope, bend);
        remaining -= Vector3Double::Distance(point, next);
        point = next;
        // The chords can add up to less than the way to go, so the march also ends where another
        // step would leave 0 to 1.
        if (T + step < 0 || T + step > 1) break;
    }

    tangent = slope.ToVector3();
    curvature = bend.ToVector3();
    return point.ToVector3();
}

Vector3Double CatmullRom::EvaluateNonlinear(double posOnCurve, Vector3Double& tangent, Vector3Double& curvature) const {
    const int k = SegmentAt(CPDists, posOnCurve);
    const float span = CPDists[k + 1] - CPDists[k];
    // With `CPDists` of 0, 4 and 10, a distance of 7 is in segment 1 at 3 / 6 = 0.5. A segment of
    // no length would divide by zero.
    const double t = span > 0 ? Clamp((posOnCurve - CPDists[k]) / span, 0.0, 1.0) : 0;
    const auto [p0, p1, m0, m1] = Segment(k);
    return Evaluate(p0, p1, m0, m1, t, tangent, curvature);
}

int CatmullRom::GetClampedPointIdx(int pointIdx) const {
    const int count = static_cast<int>(ControlPoints.size());
    if (count == 0) return 0;
    // `%` keeps the sign in C++: with 4 points, -1 gives (-1 + 4) % 4 = 3.
    return CloseLoop ? (pointIdx % count + count) % count : Clamp(pointIdx, 0, count - 1);
}

CurvePoint CatmullRom::GetPointOnCurve(Vec3 p0, Vec3 p1, Vec3 m0, Vec3 m1, float t, float& distanceOnCurve,
                                       CurvePoint& prevPoint) {
    const Vec3 position = Evaluate(p0, p1, m0, m1, t).ToVector3();
    distanceOnCurve += glm::distance(position, prevPoint.Position);
    // Sets only place and distance; the other fields of the sample keep their defaults.
    return prevPoint = {.Position = position, .DistanceOnCurve = distanceOnCurve};
}

Vector3Double CatmullRom::Evaluate(Vector3Double p0, Vector3Double p1, Vector3Double m0, Vector3Double m1, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

Vector3Double CatmullRom::Evaluate(Vector3Double p0, Vector3Double p1, Vector3Double m0, Vector3Double m1, double t,
                                   Vector3Double& tangent) {
    const double t2 = t * t;
    tangent = (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (6 * t - 6 * t2) * p1 + (3 * t2 - 2 * t) * m1;
    return Evaluate(p0, p1, m0, m1, t);
}

Vector3Double CatmullRom::Evaluate(Vector3Double p0, Vector3Double p1, Vector3Double m0, Vector3Double m1, double t,
                                   Vector3Double& tangent, Vector3Double& curvature) {
    curvature = (12 * t - 6) * p0 + (6 * t - 4) * m0 + (6 - 12 * t) * p1 + (6 * t - 2) * m1;
    return Evaluate(p0, p1, m0, m1, t, tangent);
}

std::array<Vec3, 4> CatmullRom::Segment(int index) const {
    const auto place = [&](int offset) { return ControlPoints.at(GetClampedPointIdx(index + offset)).Place(); };
    const Vec3 start = place(0);
    const Vec3 end = place(1);
    // For points at 0, 2 and 6 the middle tangent is half of 6 - 0, so 3, in both segments that
    // meet there, and they join smoothly. At an open start `place(-1)` is the start itself, which
    // leaves half the first chord, 1.
    return {start, end, 0.5f * (end - place(-1)), 0.5f * (place(2) - start)};
}

} // namespace Pelmar::Curves
