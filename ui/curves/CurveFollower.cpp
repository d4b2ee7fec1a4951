/*
 * Moves along a curve at a given speed and yields a position and rotation for each time.
 * `StartMoving` has to come first, as it sets the curve and the state from which `MoveAlongCurve`
 * continues. A move advances the distance, then either takes a new pose or, at the end, raises the
 * event and goes back to 0.
 */
#include "ui/curves/CurveFollower.h"

#include <stdexcept>

#include "engine/math/Math.h"
#include "engine/runtime/Clock.h"
#include "ui/curves/CatmullRom.h"

using namespace Vantel;

namespace Pelmar::Curves {

namespace {

constexpr float DefaultBankSmoothing = 0.001f;

} // namespace

void CurveFollower::StartMoving(Shared<Curve> curve, float time) {
    Vec3 position;
    Quat rotation;
    StartMoving(std::move(curve), time, position, rotation, 0, 0, DefaultBankSmoothing);
}

void CurveFollower::StartMoving(Shared<Curve> curve, float startTime, Vec3& position, Quat& rotation, float maxDrift,
                                float maxBank, float bankSmoothing) {
    if (!(curve->Length > 0)) throw std::invalid_argument("Cannot follow a curve of no length");
    _followed = std::move(curve);
    _maxDrift = maxDrift;
    _maxBankAngle = maxBank;
    _bankSmoothing = bankSmoothing;

    // `startTime` serves as a fraction of the length here and as a time below: 0.25 on a length of
    // 20 starts at 5.
    PositionAlongCurve = _followed->Length * startTime;
    _prevPosition = _followed->ControlPoints.at(0).Place();
    _prevRotation = Quat{};
    _prevTime = startTime;
    MoveAlongCurve(startTime, 0, position, rotation);
}

void CurveFollower::MoveAlongCurve(float time, float speed, Vec3& position, Quat& rotation) {
    Speed = speed;
    PositionAlongCurve = std::max(0.0f, PositionAlongCurve + (time - _prevTime) * speed);
    if (PositionAlongCurve >= _followed->Length) {
        // No pose is taken here, so the caller gets the previous one again.
        PassEnd(time);
    } else {
        TakePose();
        _prevTime = time;
    }
    _prevPositionAlongCurve = PositionAlongCurve;
    position = _prevPosition;
    rotation = _prevRotation;
}

void CurveFollower::MoveAlongCurve(float time, float speed, Transform& view) {
    Vec3 position;
    Quat rotation;
    MoveAlongCurve(time, speed, position, rotation);
    view.SetPosition(position);
    view.SetRotation(rotation);
}

void CurveFollower::PassEnd(float time) {
    // A follower at rest is at the end only because it was put there, just now.
    const float endTime = Speed > 0 ? _prevTime + (_followed->Length - _prevPositionAlongCurve) / Speed : time;
    // From 8 at time 5, with a speed of 4 and a length of 10, the end is reached at 5 + 2 / 4 =
    // 5.5.
    Evt_ReachedEnd.Raise(endTime);
    _prevTime = time - endTime;
    PositionAlongCurve = 0;
}

void CurveFollower::TakePose() {
    Vec3 tangent, curvature;
    _prevPosition = Evaluate(PositionAlongCurve, tangent, curvature);
    // Has to come before the look ahead, which overwrites `tangent` and `curvature`.
    const float bank = StepBank(tangent, curvature);

    if (Speed > 0 && _maxDrift > 0) {
        // The point to face is `_maxDrift` times the speed ahead, 2 for 0.5 at a speed of 4, and
        // wraps past the end to the start.
        const float ahead = Repeat(PositionAlongCurve + _maxDrift * Speed, _followed->Length);
        _prevRotation = LookRotation(Normalized(Evaluate(ahead, tangent, curvature) - _prevPosition));
    } else if (Normalized(tangent) != Vec3{0}) {
        _prevRotation = LookRotation(tangent);
    }
    if (bank != 0) _prevRotation *= AngleAxis(bank, Axis::Forward);
}

float CurveFollower::StepBank(Vec3 tangent, Vec3 curvature) {
    if (_maxBankAngle <= 0 || _bankSmoothing <= 0) return 0;
    const float target = _followed->GetBankAngle(PositionAlongCurve, tangent, curvature, _maxBankAngle);
    // Closes a share of the gap at each call: a frame of 0.02 with a smoothing of 0.1 closes a
    // fifth.
    return _prevBankAngle = Lerp(_prevBankAngle, target, Clock::FrameTime() / _bankSmoothing);
}

void CatmullRomFollower::StartMoving(Shared<Curve> curve, float startTime, Vec3& position, Quat& rotation,
                                     float maxDrift, float maxBank, float bankSmoothing) {
    const Shared<CatmullRom> spline = curve.As<CatmullRom>();
    if (!spline) throw std::invalid_argument("This follower needs a Catmull-Rom curve");
    // Set before the base call, which can already take a pose through `Evaluate`.
    _curve = spline;
    CurveFollower::StartMoving(std::move(curve), startTime, position, rotation, maxDrift, maxBank, bankSmoothing);
}

Vec3 CatmullRomFollower::Evaluate(float pos, Vec3& tangent, Vec3& curvature) {
    // Marches on from where the last call stopped, not from the start; a look ahead makes it go
    // forward, and the next move back.
    return _curve->EvaluateLinear(pos, _lastT, CatmullRom::DefaultEpsilon, _lastT, tangent, curvature);
}

} // namespace Pelmar::Curves
