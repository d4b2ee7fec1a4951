/*
 * Holds what the kinds of curve share, while they supply the sampling and the evaluation
 * themselves. `SegmentAt` turns a distance into a segment, and `RollAt` builds on it to blend the
 * rolls of the control points on either side. `GetBankAngle` picks between that manual roll and
 * one worked out from the bend.
 */
#include "ui/curves/Curve.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Curves {

namespace {

constexpr float LevelRoll = 180;
constexpr float BankPerBend = 0.3f;

} // namespace

void Curve::Describe(Type<Curve>& type) {
    type.Field("BankMode", &Curve::BankMode);
    type.Field("Resolution", &Curve::Resolution);
}

Vec3 Curve::Evaluate(float pos) {
    Vec3 tangent, curvature;
    return Evaluate(pos, tangent, curvature);
}

float Curve::GetBankAngle(float posOnCurve, Vec3 tangent, Vec3 curvature, float maxBank) const {
    switch (BankMode) {
        case BankingMode::Manual: return GetBankUserAngle(posOnCurve, tangent, curvature, maxBank);
        case BankingMode::Auto: return GetBankAngle(tangent, curvature, maxBank);
        default: return 0;
    }
}

float Curve::GetBankAngle(Vec3 tangent, Vec3 curvature, float maxBank) {
    const float speed = glm::length(tangent);
    if (speed == 0) return 0;
    // 0 where the curvature runs along the tangent, 1 where it is square to it. If it is square
    // and as long as the tangent, a `maxBank` of 45 gives a bank of 45 * 0.3 = 13.5.
    const float across = 1 - glm::dot(Normalized(tangent), Normalized(curvature));
    const float bank = Lerp(0, maxBank, across * (glm::length(curvature) / speed) * BankPerBend);
    return bank * Sign(glm::dot(glm::cross(Axis::Up, curvature), tangent));
}

float Curve::GetBankUserAngle(float, Vec3, Vec3, float) const {
    return 0;
}

void Curve::FixNormals(std::vector<CurvePoint>& points) {
    Vec3 following{0};
    // Goes backwards so that a run of samples without a normal is filled in one pass; those after
    // the last normal stay zero.
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
        if (point->Normal == Vec3{0}) point->Normal = following;
        following = point->Normal;
    }
}

std::vector<Vec3> Curve::GetCurvePositions(Curve& curve, int resolution, const Transforms& controlPoints) {
    std::vector<Vec3> positions{controlPoints.at(0)->Position()};
    for (int i = 1; i <= resolution; ++i) positions.push_back(curve.Evaluate(static_cast<float>(i) / resolution));
    return positions;
}

void Curve::AddControlPoint(const Handle<Transform>& point, const Handle<Transform>& handle) {
    const Vec3 angles = point->EulerAngles();
    // Replaces whatever roll the transform had, so a roll for manual banking must be set after the
    // curve is made.
    point->SetEulerAngles({angles.x, angles.y, LevelRoll});
    ControlPoints.push_back({.Point = point, .Tangent = handle});
}

void Curve::RequireShape(int leastResolution) const {
    if (ControlPoints.size() < 2) throw std::invalid_argument("A curve needs at least 2 control points");
    if (Resolution < leastResolution) {
        throw std::invalid_argument(fmt::format("This curve needs a resolution of at least {}", leastResolution));
    }
}

int Curve::SegmentAt(std::span<const float> distances, double pos) {
    if (distances.size() < 2) throw std::logic_error("The curve has not been measured");
    // Only the inner joints are searched, which keeps the result within the segments. For
    // distances of 0, 4 and 10 the one joint is 4: a `pos` of 3 gives segment 0, and 4 or 12 gives
    // 1.
    const auto joints = distances.subspan(1, distances.size() - 2);
    return static_cast<int>(std::upper_bound(joints.begin(), joints.end(), pos) - joints.begin());
}

float Curve::RollAt(std::span<const float> distances, float pos) const {
    const int segment = SegmentAt(distances, pos);
    const ControlPoint& from = ControlPoints.at(segment);
    // The last segment of a closed curve ends at the first point.
    const ControlPoint& to = ControlPoints[(segment + 1) % ControlPoints.size()];
    if (from.UsePosition || to.UsePosition) return 0;
    // A roll of 180 becomes a full turn and so is level; 190 becomes 370, a bank of 10.
    return Lerp(from.Point->EulerAngles().z + LevelRoll, to.Point->EulerAngles().z + LevelRoll,
                InverseLerp(distances[segment], distances[segment + 1], pos));
}

} // namespace Pelmar::Curves
