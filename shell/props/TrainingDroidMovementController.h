#pragma once

#include "engine/scene/Transform.h"

namespace Pelmar {

enum class TrainingDroidState { None, Idle, Move, Center, Off };

/// Moves a hovering droid round the pivot that it stands on. The droid's *rotation* is the pivot's local yaw in
/// degrees, and its *distance* its own local z.
///
/// `Idle` drifts about the pose in which the last move ended. `Move` makes one random move and then idles; `Center` and
/// `Off` go to a fixed pose and stay there. A state that is set during a move is lost when the move ends.
class TrainingDroidMovementController final : public Vantel::Component {
public:
    static constexpr float IdleDistanceRange = 0.25f;
    static constexpr float IdleAngleRange = 10;

    static void Describe(Vantel::Type<TrainingDroidMovementController>& type);

    TrainingDroidState State() const { return _state; }
    void SetState(TrainingDroidState state) { _state = state; }

    /// `scale` is the distance to reach, and `spd` the seconds to take: a random time when it is negative.
    void Move(float rotation, float scale, float spd, bool resumeIdle);
    Vantel::Routine Move_Co(float rotation, float scale, float spd, bool resumeIdle);
    /// Makes the present pose the one from which idling starts.
    void PrimeIdle();

    float GetDistance() const { return _droid->LocalPosition().z; }
    void SetDistance(float distance);
    float GetRotation() const { return GetTransform().LocalEulerAngles().y; }
    void SetRotation(float rotation);

    /// Within the droid's arc and a fair step away or, where no such angle exists, anywhere in the arc.
    float GetRandomRotation() const;
    static float GetRandomDistance();
    static float GetRandomSpeed();

private:
    void OnCreate() override { PrimeIdle(); }
    void OnStep() override;
    void Drift();

    TrainingDroidState _state = TrainingDroidState::None;
    Vantel::Handle<Vantel::Transform> _droid;
    Vantel::RoutineHandle _moving;

    float _time = 0; ///< Stands still during a move.
    float _lastDist = 0;
    float _lastRot = 0;
    float _primedX = 1;
    float _primedY = 1;
};

} // namespace Pelmar
