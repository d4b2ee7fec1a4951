/*
 * A mask with a one for the chosen axis and zeros elsewhere picks a single Euler angle, both for
 * reading and for copying.
 */
#include "trainer/player/RotationMatch.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

/// Zero for a value that names no axis.
Vec3 MaskOf(MATCH_AXIS axis) {
    return {axis == MATCH_AXIS::X, axis == MATCH_AXIS::Y, axis == MATCH_AXIS::Z};
}

} // namespace

void RotationMatch::Describe(Type<RotationMatch>& type) {
    type.Field("ObjectMatch", &RotationMatch::ObjectMatch);
    type.Field("axis", &RotationMatch::axis);
}
VANTEL_TYPE(RotationMatch);

float RotationMatch::GetRotation() const {
    return glm::dot(GetTransform().EulerAngles(), MaskOf(axis));
}

void RotationMatch::OnStep() {
    // With axis Y, angles of (10, 20, 30) become (0, 20, 0), so the object's other two local
    // angles are reset each frame.
    GetTransform().SetLocalEulerAngles(ObjectMatch->EulerAngles() * MaskOf(axis));
}

} // namespace KavrenTrainer
