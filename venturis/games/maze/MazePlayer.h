#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "venturis/games/maze/MazeSound.h"

namespace Vantel {
class Animator;
class CapsuleMover;
} // namespace Vantel

namespace Pelmar::Venturis {

class VirtualJoyStick;

/// The vehicle. The joystick or the arrow keys steer it in eight directions, as the camera sees them. Its speeds are
/// world units a fixed step. The `Animator` beside it is told "CanMove", "Damaged" and "Died".
class MazePlayer final : public Vantel::Component {
public:
    struct MazePlayerSoundSettings {
        static void Describe(Vantel::Type<MazePlayerSoundSettings>& type);

        MazeSound HitTrap;
        MazeSound MoveLoop;
        MazeSound MoveOutro;
    };

    static void Describe(Vantel::Type<MazePlayer>& type);

    /// Activates it at `start`, ready to move.
    void Setup(Vantel::Handle<Vantel::Transform> start);
    /// Freezes it for a while, and without health sends it back to the start. Ignored until it has recovered.
    void Hit(int damage);
    void Cleanup();

    /// The full health. Setting it heals the vehicle too.
    int Health() const { return _health; }
    void SetHealth(int health) { _health = _currentHealth = health; }
    float DecelerationPerFrame() const { return _decelerationPerFrame; }
    void SetDecelerationPerFrame(float deceleration) { _decelerationPerFrame = deceleration; }
    float AccelerationPerFrame() const { return _accelerationPerFrame; }
    void SetAccelerationPerFrame(float acceleration) { _accelerationPerFrame = acceleration; }
    float MaxAcceleration() const { return _maxAcceleration; }
    void SetMaxAcceleration(float speed) { _maxAcceleration = speed; }

    bool HasMoved() const { return _hasMoved; }
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove);

private:
    void OnFixedStep() override;
    void OnLateStep() override;

    /// Level, and not normalised: a diagonal is longer.
    Vantel::Vec3 SteeredDirection() const;
    void Drive(float rate);
    void PlaceAtStart();
    Vantel::Routine HandlingHit(int damage);

    void SetMoveAudio(bool moving);
    Vantel::Routine StartingMoveLoop();
    void StopMoveLoop();

    Vantel::Handle<VirtualJoyStick> _joystick;
    Vantel::Handle<Vantel::Transform> _wheel;
    Vantel::Handle<Vantel::Transform> _camera;
    int _health = 1;
    float _decelerationPerFrame = 0.02f;
    float _accelerationPerFrame = 0.01f;
    float _maxAcceleration = 0.1f; ///< The top speed.
    float _damageRecovery = 1;     ///< Seconds for which it cannot be hit, once it moves again.
    float _moveRecovery = 1;       ///< Seconds for which a hit freezes it.
    float _wheelSpeed = 1;         ///< Degrees to a unit travelled.
    float _rotationSpeed = 0.15f;
    float _turnModifier = 1; ///< The weight of steering sideways.
    MazePlayerSoundSettings _audioSettings;

    int _currentHealth = 0;
    Vantel::Handle<Vantel::Transform> _start;
    Vantel::Handle<Vantel::CapsuleMover> _character;
    Vantel::Handle<Vantel::Animator> _animator;
    Vantel::RoutineHandle _hitHandler;
    Vantel::RoutineHandle _startingMoveLoop;
    bool _canMove = false;
    bool _hasMoved = false;
    float _acceleration = 0; ///< The speed.
    Vantel::Vec3 _direction; ///< The last one steered, in which it coasts.
    bool _moveAudioIntroduced = false;
    float _initialY = 0; ///< It is held below this local height, so that it cannot climb a wall.
};

} // namespace Pelmar::Venturis
