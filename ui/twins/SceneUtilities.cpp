/*
 * Registers three scene components with the engine's reflection, and describes the one field that
 * TransformCopy adds.
 */
#include "ui/twins/SceneUtilities.h"

#include "engine/reflect/Type.h"

namespace Pelmar::Venturis {

void TransformCopy::Describe(Vantel::Type<TransformCopy>& type) {
    type.Field("TransformToCopy", &TransformCopy::TransformToCopy);
}

VANTEL_TYPE(ScreenSpaceDraw);
VANTEL_TYPE(GridScaler);
VANTEL_TYPE(TransformCopy);

} // namespace Pelmar::Venturis
