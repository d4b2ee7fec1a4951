/*
 * Each step turns the rig by the gyroscope and derives two numbers from the same attitude: the
 * roll and a decaying sum of its changes. OnStart has to come first, since it hangs the rig under
 * a new container and sets orientationDelta, which OnStep multiplies into each reading. While the
 * gyroscope is off, OnStep returns early, so roll and velocity keep their last values.
 */
#include "trainer/player/GyroController.h"

#include <cmath>
#include <stdexcept>

#include "engine/device/Gyroscope.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "trainer/player/Attitude.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float VelocityDecay = 0.85f;
/// The sensor's frame has z up. The rig's parent takes that to the scene's.
const Vec3 ContainerAngles{90, 180, 0};

} // namespace

VANTEL_TYPE(GyroController);

Handle<GyroController> GyroController::Require() {
    const Handle<GyroController> found = Scenes::Find<GyroController>();
    if (!found) throw std::runtime_error("Could not find GyroController in scene");
    return found;
}

void GyroController::OnStart() {
    Transform& rig = GetTransform();
    Transform& container = SceneObject::Create("GyroContainer", rig.Parent())->GetTransform();
    container.SetPosition(rig.Position() - Axis::Up);
    rig.SetParent(&container);
    if (!Gyroscope::Available()) return Log::Info("Gyro is not enabled");

    Log::Info("Gyro is enabled");
    Gyroscope::SetEnabled(true);
    container.SetEulerAngles(ContainerAngles);
    orientationDelta = HalfTurnAboutZ;
}

void GyroController::OnStep() {
    if (!Gyroscope::Enabled()) return;
    const Quat attitude = Gyroscope::Attitude() * orientationDelta;
    GetTransform().SetLocalRotation(attitude);

    const Quat twist = TwistAbout(SensorToScene * attitude, Axis::Forward);
    _roll = EulerAngles(twist).z;
    const float angle = Angle(twist, HalfTurnAboutZ);
    // The decay takes in the newest change too. A single change of 10 degrees gives 8.5, then
    // about 7.2 a frame later, while a steady 10 a frame levels off near 57.
    _velocity = (_velocity + std::abs(lastAng - angle)) * VelocityDecay;
    lastAng = angle;
}

} // namespace KavrenTrainer
