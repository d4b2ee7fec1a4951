#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Event.h"
#include "ui/curves/Curve.h"

namespace Pelmar::Curves {

class CatmullRom;

/// Moves a pose along a curve, over and over, by a clock that its owner keeps.
///
/// A step that passes the end raises `Evt_ReachedEnd` with the time at which it did, which the owner takes off its
/// clock. That step keeps the pose, and the distance by which it overshot is dropped.
class CurveFollower {
public:
    virtual ~CurveFollower() = default;

    /// Without drift or banking.
    void StartMoving(Vantel::Shared<Curve> curve, float time = 0);
    /// `startTime` is the clock's reading, and also the share of the curve that is skipped. It looks at the point that
    /// is `maxDrift` of the clock ahead, and its bank lags by `bankSmoothing` seconds. Throws for a curve of no length.
    virtual void StartMoving(Vantel::Shared<Curve> curve, float startTime, Vantel::Vec3& position,
                             Vantel::Quat& rotation, float maxDrift, float maxBank, float bankSmoothing);

    void MoveAlongCurve(float time, float speed, Vantel::Vec3& position, Vantel::Quat& rotation);
    void MoveAlongCurve(float time, float speed, Vantel::Transform& view);

    virtual Vantel::Vec3 Evaluate(float pos, Vantel::Vec3& tangent, Vantel::Vec3& curvature) = 0;

    const Vantel::Shared<Curve>& GetCurve() const { return _followed; }

    float Speed = 0;
    float PositionAlongCurve = 0;
    Vantel::Event<float> Evt_ReachedEnd;

private:
    void PassEnd(float time);
    void TakePose();
    float StepBank(Vantel::Vec3 tangent, Vantel::Vec3 curvature);

    Vantel::Shared<Curve> _followed;
    float _maxDrift = 0;
    float _maxBankAngle = 0;
    float _bankSmoothing = 0;

    float _prevBankAngle = 0;
    Vantel::Vec3 _prevPosition;
    float _prevPositionAlongCurve = 0;
    Vantel::Quat _prevRotation;
    float _prevTime = 0;
};

/// Marches on from where it last was, rather than from the curve's start.
class CatmullRomFollower final : public CurveFollower {
public:
    using CurveFollower::StartMoving;
    /// Throws for another kind of curve.
    void StartMoving(Vantel::Shared<Curve> curve, float startTime, Vantel::Vec3& position, Vantel::Quat& rotation,
                     float maxDrift, float maxBank, float bankSmoothing) override;
    Vantel::Vec3 Evaluate(float pos, Vantel::Vec3& tangent, Vantel::Vec3& curvature) override;

private:
    Vantel::Shared<CatmullRom> _curve;
    double _lastT = 0;
};

class BezierFollower final : public CurveFollower {
public:
    Vantel::Vec3 Evaluate(float pos, Vantel::Vec3& tangent, Vantel::Vec3& curvature) override {
        return GetCurve()->Evaluate(pos, tangent, curvature);
    }
};

} // namespace Pelmar::Curves
