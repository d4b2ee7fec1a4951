#pragma once

#include "engine/math/Quaternion.h"

namespace Pelmar {

inline Vantel::Quat FromYaw(float degrees) {
    return Vantel::FromEuler({0, degrees, 0});
}

/// The turn about the vertical, without pitch and roll.
inline Vantel::Quat YawOf(Vantel::Quat rotation) {
    return FromYaw(Vantel::EulerAngles(rotation).y);
}

} // namespace Pelmar
