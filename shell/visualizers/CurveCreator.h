#pragma once

#include <optional>

#include "engine/render/effects/LineRenderer.h"
#include "ui/curves/CatmullRom.h"
#include "ui/motion/Ease.h"

namespace Pelmar {

/// Shapes a line into a ring, in its xy plane, whose key nodes can each be pushed outward. A closed curve through the
/// keys gives every point of the line a target, and the line closes the same share of its gap in each frame.
class CurveCreator {
public:
    struct PointInfo {
        Vantel::Vec3 startPosition;
        Vantel::Vec3 targetPosition;
        float lerpProgress = 0;
    };

    static void Describe(Vantel::Type<CurveCreator>& type);

    /// With too few nodes for a curve the line stays empty.
    void Init(int nodeCount);
    void Clear();
    int SpawnNodeCount() const { return static_cast<int>(_spawnPosition.size()); }
    float CircleRadius() const { return _circleRadius; }

    /// Where a node rests on the circle as it is now.
    Vantel::Vec3 GetNodeSpawnPos(int index) const;
    void SpawnPositionModifier();
    void InitCurve();

    // A frame's new targets, in this order.
    void ScaleCircle(float loud);
    void PrepareUpdatePos() { SpawnPositionModifier(); }
    void KeyNodeTargetPositionModifier(int index, float dis);
    void SmoothCurve();

    // A frame's movement.
    void MotionPositionModifier();
    void RotationModifier() const;

    Vantel::Handle<Vantel::LineRenderer> lineRenderer;
    float baseAmplitudeMultiplier = 1;

private:
    int _minConnectionNodeCount = 3; ///< The points of the line between two keys.
    float _baseRadius = 1;
    float _radiusLoudnessMultiplier = 0;
    float _rotateSpeed = 0; ///< Degrees a frame.
    Ease::EaseType _movementEaseType = Ease::EaseType::Linear;
    float _movementSpeed = 0.5f;

    float _circleRadius = 0;
    float _angleGap = 0; ///< Radians.
    int _connectionNodeCount = 0;
    std::vector<Vantel::Vec3> _spawnPosition;
    std::vector<Vantel::Vec3> _keyTargetPosition;
    std::vector<PointInfo> _pointInfos;
    std::optional<Curves::CatmullRom> _curve;
};

} // namespace Pelmar
