/*
 * Drives the droid as a small state machine: each step either drifts the pose or starts a move,
 * and a move's routine sets the state that follows. While a move runs, OnStep() does nothing, so
 * only the routine writes the pose. Drifting is measured from a primed pose and primed noise
 * values, which each finished move renews.
 */
#include "shell/props/TrainingDroidMovementController.h"

#include "engine/math/Noise.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Random.h"
#include "shell/experience/Progression.h"

using namespace Vantel;

namespace Pelmar {
namespace {

struct Span {
    float from, to;

    float Length() const { return std::max(0.0f, to - from); }
    float Draw() const { return Random::Range(from, to); }
    // Spans that do not meet give a result whose end lies before its start; Length() counts that
    // as 0.
    Span Within(Span other) const { return {std::max(from, other.from), std::min(to, other.to)}; }
};

constexpr Span Arc{40, 140};
constexpr Span Step{20, 50};
constexpr Span Distances{0.9f, 2};
constexpr Span MoveSeconds{0.33f, 1};
constexpr float PoseSeconds = 0.5f;

/// Never near 0, as the drift divides by it.
float Noise(float x, float y) {
    constexpr float Least = 0.05f;
    // Smaller values, negative ones included, are raised to the least one, so a primed value is at
    // least 0.05.
    return std::max(GradientNoise(x, y), Least);
}

} // namespace

void TrainingDroidMovementController::Describe(Type<TrainingDroidMovementController>& type) {
    type.Field("_state", &TrainingDroidMovementController::_state);
    type.Field("_droid", &TrainingDroidMovementController::_droid);
}
VANTEL_TYPE(TrainingDroidMovementController);

void TrainingDroidMovementController::OnStep() {
    if (_moving.IsRunning()) return;
    _time += Clock::FrameTime();
    switch (_state) {
        case TrainingDroidState::None: return;
        case TrainingDroidState::Idle: return Drift();
        // The negative time makes the routine draw a random one.
        case TrainingDroidState::Move: return Move(GetRandomRotation(), GetRandomDistance(), -1, true);
        case TrainingDroidState::Center: return Move(90, 1.5f, PoseSeconds, false);
        case TrainingDroidState::Off: return Move(180, 1, PoseSeconds, false);
    }
}

void TrainingDroidMovementController::Drift() {
    // The offset is nil while the noise equals its primed value. Primed at 0.5, a noise of 0.6
    // gives a ratio of 1.2 and moves the droid 0.2 * 0.25 = 0.05 outwards.
    SetDistance(_lastDist + (Noise(_time, 0) / _primedX - 1) * IdleDistanceRange);
    SetRotation(_lastRot + (Noise(0, _time) / _primedY - 1) * IdleAngleRange);
}

void TrainingDroidMovementController::PrimeIdle() {
    _lastDist = GetDistance();
    _lastRot = GetRotation();
    _primedX = Noise(_time, 0);
    _primedY = Noise(0, _time);
}

void TrainingDroidMovementController::Move(float rotation, float scale, float spd, bool resumeIdle) {
    // A move still under way is stopped first, or two routines would write the same pose.
    _moving.Stop();
    _moving = StartRoutine(Move_Co(rotation, scale, spd, resumeIdle));
}

Routine TrainingDroidMovementController::Move_Co(float rotation, float scale, float spd, bool resumeIdle) {
    // Both starting values are read once, because the steps below overwrite the pose from which
    // they come.
    const float startDistance = GetDistance();
    const float startRotation = GetRotation();
    co_await Progressing(spd < 0 ? GetRandomSpeed() : spd, [&](float share) {
        SetDistance(Lerp(startDistance, scale, share));
        SetRotation(Lerp(startRotation, rotation, share));
    });
    // Primed before the state changes, so that idling starts from the pose just reached.
    PrimeIdle();
    _state = resumeIdle ? TrainingDroidState::Idle : TrainingDroidState::None;
}

void TrainingDroidMovementController::SetDistance(float distance) {
    _droid->SetLocalPosition({Vec2{_droid->LocalPosition()}, distance});
}

void TrainingDroidMovementController::SetRotation(float rotation) {
    const Vec3 angles = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({angles.x, rotation, angles.z});
}

float TrainingDroidMovementController::GetRandomRotation() const {
    const float yaw = GetRotation();
    // The steps allowed either way, cut to the arc. From a yaw of 90 they are 40 to 70 and 110 to
    // 140; from 180 only 130 to 140 is left.
    const Span back = Span{yaw - Step.to, yaw - Step.from}.Within(Arc);
    const Span ahead = Span{yaw + Step.from, yaw + Step.to}.Within(Arc);
    const float allowed = back.Length() + ahead.Length();
    // From a yaw of 270, for example, neither step touches the arc.
    if (allowed <= 0) return Arc.Draw();
    // Each side is chosen in proportion to its length, so all allowed angles are equally likely.
    return Random::Value() * allowed < back.Length() ? back.Draw() : ahead.Draw();
}

float TrainingDroidMovementController::GetRandomDistance() {
    return Distances.Draw();
}

float TrainingDroidMovementController::GetRandomSpeed() {
    return MoveSeconds.Draw();
}

} // namespace Pelmar
