/*
 * Turns its object towards lookatObj on every step, so it follows a moving target; with none set,
 * the rotation is left alone.
 */
#include "trainer/debug/DebugLookat.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace KavrenTrainer {

void DebugLookat::Describe(Type<DebugLookat>& type) {
    type.Field("lookatObj", &DebugLookat::lookatObj);
}
VANTEL_TYPE(DebugLookat);

void DebugLookat::OnStep() {
    if (lookatObj) GetTransform().LookAt(lookatObj->Position());
}

} // namespace KavrenTrainer
