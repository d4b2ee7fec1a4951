#pragma once

#include "engine/math/Quaternion.h"
#include "engine/reflect/Described.h"

namespace Vantel {

/// A place and an attitude, such as those of a hit on the floor.
struct Pose {
    static void Describe(Type<Pose>& type);

    Vec3 position;
    Quat rotation;
};

} // namespace Vantel
