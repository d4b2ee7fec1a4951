/*
 * In each step, sets its own transform to the one in `TransformToCopy`, passing on whether to take
 * the scale; with an empty handle it stays where it last was.
 */
#include "ui/scene/TransformCopy.h"

#include "core/utils/extensions/Placement.h"
#include "engine/reflect/Type.h"

namespace Pelmar::Utils {

void TransformCopy::Describe(Vantel::Type<TransformCopy>& type) {
    type.Field("TransformToCopy", &TransformCopy::TransformToCopy);
    type.Field("ApplyScale", &TransformCopy::ApplyScale);
}

void TransformCopy::OnStep() {
    if (TransformToCopy) Extensions::SetTo(GetTransform(), *TransformToCopy, ApplyScale);
}

VANTEL_TYPE(TransformCopy);

} // namespace Pelmar::Utils
