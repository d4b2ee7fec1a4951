/*
 * Describes a pose's two fields under the names `position` and `rotation`.
 */
#include "engine/ar/Pose.h"

#include "engine/reflect/Type.h"

namespace Vantel {

void Pose::Describe(Type<Pose>& type) {
    type.Field("position", &Pose::position);
    type.Field("rotation", &Pose::rotation);
}

} // namespace Vantel
