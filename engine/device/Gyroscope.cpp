/*
 * Reads and switches the gyroscope held in `DeviceState`.
 */
#include "engine/device/Gyroscope.h"

#include "engine/device/DeviceState.h"

namespace Vantel::Gyroscope {

bool Available() {
    return DeviceState::Current().hasGyroscope;
}

bool Enabled() {
    return Available() && DeviceState::Current().gyroscopeEnabled;
}

void SetEnabled(bool enabled) {
    // Stored even without a gyroscope; `Enabled` then still answers false.
    DeviceState::Current().gyroscopeEnabled = enabled;
}

Quat Attitude() {
    return Enabled() ? DeviceState::Current().attitude : Quat{};
}

} // namespace Vantel::Gyroscope
