/*
 * Looks up the running maze, its player and the joystick once, then changes them directly as the
 * panel's operations are called. Each adjustment ends in `Render`, which reads the values back
 * from those objects, so the panel shows what they hold and not what was asked for. The
 * adjustments and `Render` use the three handles unchecked; `OnCreate` and `OnStep` close the
 * panel when one is missing.
 */
#include "venturis/games/maze/CorvantaMazeControl.h"

#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "ui/twins/VirtualJoyStick.h"
#include "venturis/events/Events.h"
#include "venturis/games/maze/IMazeElement.h"
#include "venturis/games/maze/MazePlayer.h"
#include "venturis/helpers/RoundOff.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

// Enough digits to show a 5% step on small values: 0.02 becomes 0.021, which two decimals would
// still show as 0.02.
constexpr int SpeedDecimals = 4;

// Null both when there is no such object and when it lacks the component, so the caller needs one
// test for either.
template <class T>
Handle<T> ComponentOn(std::string_view objectName) {
    const Handle<SceneObject> object = Scenes::FindObject(objectName);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
T Signed(T amount, bool positive) {
    return positive ? amount : -amount;
}

// Adds to the scale and doesn't multiply it: with the default step of 0.01, a scale of 1 becomes
// 1.01 and then 1.02. A step down undoes a step up, apart from rounding.
void Grow(Transform& transform, float amount) {
    transform.SetLocalScale(transform.LocalScale() + amount);
}

// Rounds to a whole percent: 0.256 gives "26%".
std::string Percent(float share) {
    return fmt::format(CorvantaMazeControl::PercentFormat, RoundToInt(share * 100));
}

} // namespace

// The strings are the names by which stored values and operations are matched to members, so they
// must stay the same when a member is renamed.
void CorvantaMazeControl::Describe(Type<CorvantaMazeControl>& type) {
    using Self = CorvantaMazeControl;
    type.Field("_currentScale", &Self::_currentScale);
    type.Field("_currentPlayerSpeed", &Self::_currentPlayerSpeed);
    type.Field("_currentPlayerScale", &Self::_currentPlayerScale);
    type.Field("_currentPlayerHealth", &Self::_currentPlayerHealth);
    type.Field("_currentDeadzone", &Self::_currentDeadzone);
    type.Field("_scalePercent", &Self::_scalePercent);
    type.Field("_endGameEvents", &Self::_endGameEvents);
    type.Field("_speedAdjustment", &Self::_speedAdjustment);
    type.Field("_playerScalePercent", &Self::_playerScalePercent);
    type.Field("_deadzoneAdjustment", &Self::_deadzoneAdjustment);
    type.Field("_healthAdjustment", &Self::_healthAdjustment);
    type.Operation("AdjustSpeed", &Self::AdjustSpeed);
    type.Operation("ScaleMaze", &Self::ScaleMaze);
    type.Operation("ScalePlayer", &Self::ScalePlayer);
    type.Operation("AdjustDeadzone", &Self::AdjustDeadzone);
    type.Operation("AdjustHealth", &Self::AdjustHealth);
    type.Operation("Close", &Self::Close);
}

void CorvantaMazeControl::OnCreate() {
    _maze = ComponentOn<Transform>("MazeScene");
    _joystick = ComponentOn<VirtualJoyStick>("GroupJoystick");
    _player = ComponentOn<MazePlayer>(IMazeElement::PlayerName);
    if (!HasMaze()) {
        Log::Warning("Can't use maze controls without maze!");
        // Returns before `Render`, which would use the missing objects.
        return Close();
    }
    Events::AddListeners(_endGameEvents, {this, &CorvantaMazeControl::OnEndGame});
    Render();
}

void CorvantaMazeControl::OnStep() {
    // A game may also end without an event on the bus.
    if (!HasMaze()) Close();
}

// Also runs for a panel that closed in `OnCreate` before it had added its listeners. The object
// and method must be the same pair as there.
void CorvantaMazeControl::OnDestroy() {
    Events::RemoveListeners(_endGameEvents, {this, &CorvantaMazeControl::OnEndGame});
}

void CorvantaMazeControl::AdjustSpeed(bool positive) {
    // With the default of 0.05 the factor is 1.05 up and 0.95 down. One step each way therefore
    // doesn't lead back: 100 becomes 105 and then 99.75. All three values take the same factor,
    // which keeps their proportions.
    const float factor = 1 + Signed(_speedAdjustment, positive);
    _player->SetAccelerationPerFrame(_player->AccelerationPerFrame() * factor);
    _player->SetDecelerationPerFrame(_player->DecelerationPerFrame() * factor);
    _player->SetMaxAcceleration(_player->MaxAcceleration() * factor);
    Render();
}

void CorvantaMazeControl::ScaleMaze(bool positive) {
    Grow(*_maze, Signed(_scalePercent, positive));
    Render();
}

void CorvantaMazeControl::ScalePlayer(bool positive) {
    Grow(_player->GetTransform(), Signed(_playerScalePercent, positive));
    Render();
}

void CorvantaMazeControl::AdjustDeadzone(bool positive) {
    _joystick->SetDeadzone(_joystick->Deadzone() + Signed(_deadzoneAdjustment, positive));
    Render();
}

void CorvantaMazeControl::AdjustHealth(bool positive) {
    _player->SetHealth(_player->Health() + Signed(_healthAdjustment, positive));
    Render();
}

void CorvantaMazeControl::Render() const {
    // The x axis stands for the whole scale, here and for the player below.
    _currentScale->SetText(Percent(_maze->LocalScale().x));
    _currentPlayerScale->SetText(Percent(_player->GetTransform().LocalScale().x));
    _currentDeadzone->SetText(Percent(_joystick->Deadzone()));
    _currentPlayerSpeed->SetText(fmt::format(SpeedFormat, RoundOff(_player->AccelerationPerFrame(), SpeedDecimals),
                                             RoundOff(_player->DecelerationPerFrame(), SpeedDecimals),
                                             RoundOff(_player->MaxAcceleration(), SpeedDecimals)));
    _currentPlayerHealth->SetText(fmt::format(HealthFormat, _player->Health()));
}

VANTEL_TYPE(CorvantaMazeControl);

} // namespace Pelmar::Venturis
