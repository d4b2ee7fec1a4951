/*
 * Turns joystick or arrow keys into the motion of a vehicle. Each fixed step reads the steering,
 * changes the speed through Drive and starts or ends the driving sound, and the late step then
 * caps the height. Hit runs a routine that takes away control through SetCanMove and gives it back
 * after a wait. Setup has to come first, since it fetches the animator and the mover that the rest
 * use.
 */
#include "venturis/games/maze/MazePlayer.h"

#include "core/twins/Service.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/reflect/Type.h"
#include "media/twins/AudioService.h"
#include "ui/twins/VirtualJoyStick.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

// Slack added to the starting height, so that the cap in OnLateStep lies a little above where the
// vehicle stands.
constexpr float Headroom = 0.01f;

} // namespace

void MazePlayer::MazePlayerSoundSettings::Describe(Type<MazePlayerSoundSettings>& type) {
    type.Field("HitTrap", &MazePlayerSoundSettings::HitTrap);
    type.Field("MoveLoop", &MazePlayerSoundSettings::MoveLoop);
    type.Field("MoveOutro", &MazePlayerSoundSettings::MoveOutro);
}

// Lists the settings. State such as _currentHealth and _start is left out and filled by Setup.
void MazePlayer::Describe(Type<MazePlayer>& type) {
    type.Field("_joystick", &MazePlayer::_joystick);
    type.Field("_wheel", &MazePlayer::_wheel);
    type.Field("_camera", &MazePlayer::_camera);
    type.Field("_health", &MazePlayer::_health);
    type.Field("_decelerationPerFrame", &MazePlayer::_decelerationPerFrame);
    type.Field("_accelerationPerFrame", &MazePlayer::_accelerationPerFrame);
    type.Field("_maxAcceleration", &MazePlayer::_maxAcceleration);
    type.Field("_damageRecovery", &MazePlayer::_damageRecovery);
    type.Field("_moveRecovery", &MazePlayer::_moveRecovery);
    type.Field("_wheelSpeed", &MazePlayer::_wheelSpeed);
    type.Field("_rotationSpeed", &MazePlayer::_rotationSpeed);
    type.Field("_turnModifier", &MazePlayer::_turnModifier);
    type.Field("_audioSettings", &MazePlayer::_audioSettings);
}

void MazePlayer::Setup(Handle<Transform> start) {
    _hasMoved = false;
    _character = GetComponent<CapsuleMover>();
    _animator = GetComponent<Animator>();
    _start = start;
    _currentHealth = _health;
    PlaceAtStart();
    Object().SetActive(true);
    // Read only after PlaceAtStart. The start gives a world position but the cap is compared with
    // a local one, so it has to come from the placed transform. A local height of 0.5 gives a cap
    // of 0.51.
    _initialY = GetTransform().LocalPosition().y + Headroom;
    SetCanMove(true);
}

void MazePlayer::Cleanup() {
    // A hit still waiting would otherwise end in SetCanMove(true) and undo the freeze below.
    _hitHandler.Stop();
    StopMoveLoop();
    // A fixed step may yet come before the game is destroyed, and would start the loop again.
    _canMove = false;
}

void MazePlayer::SetCanMove(bool canMove) {
    _canMove = canMove;
    _animator->SetBool("CanMove", canMove);
}

void MazePlayer::PlaceAtStart() {
    GetTransform().SetPosition(_start->Position());
    GetTransform().SetRotation(_start->Rotation());
}

void MazePlayer::OnFixedStep() {
    // While frozen, neither the speed nor the sound state is touched, so both go on from where
    // they were upon release.
    if (!_canMove) return;
    const Vec3 direction = SteeredDirection();
    const bool steered = direction != Vec3{0};
    if (steered) {
        _hasMoved = true;
        _direction = direction;
    }
    SetMoveAudio(steered);
    // With the defaults, full speed takes about ten steps (0.1 / 0.01) and coasting to a halt
    // about five (0.1 / 0.02).
    Drive(steered ? _accelerationPerFrame : -_decelerationPerFrame);
}

void MazePlayer::OnLateStep() {
    const Vec3 place = GetTransform().LocalPosition();
    // Pulls the vehicle down only; a place below the cap is left alone.
    if (_canMove && place.y > _initialY) GetTransform().SetLocalPosition({place.x, _initialY, place.z});
}

Vec3 MazePlayer::SteeredDirection() const {
    const Vec2 stick = _joystick->InputDirection();
    // A stick counts by its sign alone, so a slight tilt steers as hard as a held key. If opposite
    // keys are held, left beats right and ahead beats back.
    const bool left = stick.x < 0 || Input::KeyHeld(Key::Left);
    const bool right = stick.x > 0 || Input::KeyHeld(Key::Right);
    const bool ahead = stick.y > 0 || Input::KeyHeld(Key::Up);
    const bool back = stick.y < 0 || Input::KeyHeld(Key::Down);

    Vec3 direction{0};
    if (left || right) direction += _camera->Right() * (left ? -_turnModifier : _turnModifier);
    if (ahead || back) direction += ahead ? _camera->Forward() : -_camera->Forward();
    // Dropping the height does not rescale the rest: a camera looking down by 60 degrees leaves
    // its forward with a length of 0.5, and so a slower vehicle.
    return {direction.x, 0, direction.z};
}

void MazePlayer::Drive(float rate) {
    Transform& own = GetTransform();
    // A zero vector has no heading to look along. The turn covers a share of the remaining angle,
    // so at 0.15 a gap of 90 degrees is 76.5 after one step.
    if (_direction != Vec3{0}) own.SetRotation(Slerp(own.Rotation(), LookRotation(_direction), _rotationSpeed));

    // The floor of 0 keeps braking from turning into reverse.
    _acceleration = Clamp(_acceleration + rate, 0.0f, _maxAcceleration);
    if (_acceleration <= 0) return;
    _character->Move(_direction * _acceleration);
    // Turns by the speed alone, so the longer diagonal does not spin the wheel faster.
    _wheel->SetLocalRotation(_wheel->LocalRotation() * AngleAxis(_wheelSpeed * _acceleration, Axis::Forward));
}

void MazePlayer::Hit(int damage) {
    // The routine counts as running through both of its waits. By default the vehicle moves again
    // after 1 second and can be hit again after 2.
    if (!_hitHandler.IsRunning()) _hitHandler = StartRoutine(HandlingHit(damage));
}

Routine MazePlayer::HandlingHit(int damage) {
    SetCanMove(false);
    _audioSettings.HitTrap.Play();
    _currentHealth -= damage;
    // With a health of 3, a hit of 2 leaves 1 and only damages. The next one gives -1, so the
    // vehicle returns to the start with 3 again, still frozen for the wait below.
    if (_currentHealth <= 0) {
        _animator->SetTrigger("Died");
        PlaceAtStart();
        _currentHealth = _health;
    } else {
        _animator->SetTrigger("Damaged");
    }
    co_await Seconds{_moveRecovery};
    SetCanMove(true);
    co_await Seconds{_damageRecovery};
}

void MazePlayer::SetMoveAudio(bool moving) {
    // Stores the new state and compares it with the old one, so that the sounds change on starting
    // and stopping, not at every step.
    if (std::exchange(_moveAudioIntroduced, moving) == moving) return;
    if (moving) {
        _startingMoveLoop = StartRoutine(StartingMoveLoop());
    } else {
        StopMoveLoop();
        _audioSettings.MoveOutro.Play();
    }
}

// The delay is kept here, and not by the audio service, so that a stop can call the sound off.
Routine MazePlayer::StartingMoveLoop() {
    // A reference into the component's own settings, so it stays valid across the wait.
    const MazeSound& loop = _audioSettings.MoveLoop;
    if (loop.Delay > 0) co_await Seconds{loop.Delay};
    Service::Invoke<AudioService>([&](AudioService& audio) { audio.Play(loop.Audio, Audio::Music); });
}

// Covers both cases: a loop still waiting for its delay and one already playing.
void MazePlayer::StopMoveLoop() {
    _startingMoveLoop.Stop();
    Service::Invoke<AudioService>([this](AudioService& audio) { audio.Stop(_audioSettings.MoveLoop.Audio); });
}

VANTEL_TYPE(MazePlayer);

} // namespace Pelmar::Venturis
