/*
 * Turns the object with the device: each step reads the gyroscope's attitude, converts it and sets
 * it as the rotation.
 */
#include "media/input/Gyro.h"

#include "engine/device/Gyroscope.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "media/twins/Gyro.h"

using namespace Vantel;

namespace Pelmar::Common {

void Gyro::Describe(Type<Gyro>& type) {
    type.Field("IsDisabled", &Gyro::IsDisabled);
    type.Field("IsInverted", &Gyro::IsInverted);
}
VANTEL_TYPE(Utils::Gyro);
VANTEL_TYPE(Venturis::Gyro);

void Gyro::OnCreate() {
    // The request may have no effect, so OnEnable and OnStep read the state back.
    Gyroscope::SetEnabled(true);
}

void Gyro::OnEnable() {
    if (!Gyroscope::Enabled()) Log::Warning("Gyro is not enabled, object will not move with device gyro");
}

void Gyro::OnStep() {
    if (Gyroscope::Enabled() && !IsDisabled) ApplyGyroRotation();
}

void Gyro::Reset(Quat rotation) {
    // Lasts only until the next step, unless IsDisabled is set or the gyroscope is off.
    GetTransform().SetRotation(rotation);
}

void Gyro::ApplyGyroRotation() {
    // From the sensor's right-handed frame, with z up, to the scene's.
    const Quat rotation = FromEuler({90, 180, 0}) * Gyroscope::Attitude() * FromEuler({0, 0, 180});
    // The inverse is the same turn backwards: 30 degrees one way become 30 the other.
    GetTransform().SetRotation(IsInverted ? glm::inverse(rotation) : rotation);
}

} // namespace Pelmar::Common
