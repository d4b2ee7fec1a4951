#pragma once

#include "engine/math/Quaternion.h"

namespace Vantel::Gyroscope {

bool Available();

/// It is off at first, and stays off on a device without one.
bool Enabled();
void SetEnabled(bool enabled);

/// In the sensor's own right-handed frame, z up; the identity while it is off. As (x, y, z, w), a phone held upright
/// gives (0.7071, 0, 0, 0.7071), and rolled 45 degrees to the left (0.6533, -0.2706, 0.2706, 0.6533).
Quat Attitude();

} // namespace Vantel::Gyroscope
