/*
 * Lays nodes on a circle, draws a closed Catmull-Rom curve through them and eases a line towards
 * it. Init builds everything; after that, each frame rescales the circle, resets and pushes the
 * keys, and has SmoothCurve turn them into targets for MotionPositionModifier. The line itself
 * holds the current shape, because SmoothCurve reads its starting points from there.
 */
#include "shell/visualizers/CurveCreator.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

using Vantel::Vec3;

namespace Pelmar {
namespace {

constexpr int FewestNodes = 3;
constexpr int MostConnectionNodes = 64;

} // namespace

void CurveCreator::Describe(Vantel::Type<CurveCreator>& type) {
    type.Field("lineRenderer", &CurveCreator::lineRenderer);
    type.Field("_minConnectionNodeCount", &CurveCreator::_minConnectionNodeCount);
    type.Field("_baseRadius", &CurveCreator::_baseRadius);
    type.Field("baseAmplitudeMultiplier", &CurveCreator::baseAmplitudeMultiplier);
    type.Field("_radiusLoudnessMultiplier", &CurveCreator::_radiusLoudnessMultiplier);
    type.Field("_rotateSpeed", &CurveCreator::_rotateSpeed);
    type.Field("_movementEaseType", &CurveCreator::_movementEaseType);
    type.Field("_movementSpeed", &CurveCreator::_movementSpeed);
}

void CurveCreator::Init(int nodeCount) {
    // Comes before the check, so that too few nodes leave an empty line and no curve, a state in
    // which SmoothCurve does nothing.
    Clear();
    if (nodeCount < FewestNodes) return;
    // Three points between two keys make four steps from one key to the next.
    _connectionNodeCount = Vantel::Clamp(_minConnectionNodeCount, 1, MostConnectionNodes) + 1;
    _angleGap = 2 * Vantel::Pi / static_cast<float>(nodeCount + 1);
    _circleRadius = _baseRadius;
    _spawnPosition.resize(nodeCount);
    SpawnPositionModifier();
    InitCurve();
}

void CurveCreator::Clear() {
    lineRenderer->SetPointCount(0);
    _circleRadius = 0;
    _angleGap = 0;
    _connectionNodeCount = 0;
    _spawnPosition.clear();
    _keyTargetPosition.clear();
    _pointInfos.clear();
    _curve.reset();
}

Vec3 CurveCreator::GetNodeSpawnPos(int index) const {
    // Node 0 sits at the top, and higher indices turn towards positive x.
    const float angle = _angleGap * static_cast<float>(index);
    return Vec3{std::sin(angle), std::cos(angle), 0} * _circleRadius;
}

void CurveCreator::SpawnPositionModifier() {
    for (int i = 0; i < SpawnNodeCount(); ++i) _spawnPosition[i] = GetNodeSpawnPos(i);
}

void CurveCreator::InitCurve() {
    _keyTargetPosition = _spawnPosition;
    _curve.emplace(_connectionNodeCount, _keyTargetPosition, true);
    _pointInfos.clear();
    for (const Curves::CurvePoint& point : _curve->GetCurvePoints()) {
        _pointInfos.push_back({point.Position, point.Position, 1});
    }
    // SmoothCurve later matches points to the curve by index, so the line and the curve must keep
    // equal counts.
    lineRenderer->SetPointCount(static_cast<int>(_pointInfos.size()));
    for (int i = 0; i < lineRenderer->PointCount(); ++i) lineRenderer->SetPoint(i, _pointInfos[i].targetPosition);
}

void CurveCreator::ScaleCircle(float loud) {
    // The clamp keeps the radius between 0 and twice the base. A base of 1, a multiplier of 0.5
    // and a loudness of 0.4 give 1.2.
    _circleRadius = _baseRadius * (1 + Vantel::Clamp(_radiusLoudnessMultiplier * loud, -1.0f, 1.0f));
}

void CurveCreator::KeyNodeTargetPositionModifier(int index, float dis) {
    const Vec3 rest = _spawnPosition.at(index);
    // Measured from the resting place and not from the last target, so pushes do not add up over
    // frames.
    _keyTargetPosition.at(index) = rest + Vantel::Normalized(rest) * dis;
}

void CurveCreator::SmoothCurve() {
    if (!_curve) return;
    _curve->UpdateControlPoints(_keyTargetPosition);
    const auto& curvePoints = _curve->GetCurvePoints();
    for (int i = 0; i < std::ssize(_pointInfos); ++i) {
        // Starting from where the line is now avoids a jump when the targets change.
        _pointInfos[i] = {lineRenderer->Point(i), curvePoints.at(i).Position, 0};
    }
}

void CurveCreator::MotionPositionModifier() {
    // The same share in every frame: with linear easing and 0.5, a gap of 1 shrinks to 0.5, then
    // 0.25, if the targets hold still.
    const float share = Ease::GetValue(0, 1, _movementSpeed, _movementEaseType);
    for (int i = 0; i < std::ssize(_pointInfos); ++i) {
        PointInfo& point = _pointInfos[i];
        point.lerpProgress = _movementSpeed;
        lineRenderer->SetPoint(i, Vantel::LerpUnclamped(point.startPosition, point.targetPosition, share));
    }
}

void CurveCreator::RotationModifier() const {
    Vantel::Transform& line = lineRenderer->GetTransform();
    // Normalizing stops rounding errors from building up, as each frame multiplies onto the last
    // result.
    line.SetLocalRotation(glm::normalize(line.LocalRotation() * Vantel::FromEuler({0, 0, _rotateSpeed})));
}

} // namespace Pelmar
