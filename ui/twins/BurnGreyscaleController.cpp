/*
 * Registers the graphics and the two factors by name; a changed factor shows from the next late
 * step on, when it is applied to all the graphics.
 */
#include "ui/twins/BurnGreyscaleController.h"

#include "engine/reflect/Type.h"

namespace Pelmar::Venturis {

void BurnGreyscaleController::Describe(Vantel::Type<BurnGreyscaleController>& type) {
    type.Field("Graphics", &BurnGreyscaleController::Graphics);
    type.Field("BurnFactor", &BurnGreyscaleController::BurnFactor);
    type.Field("GreyscaleFactor", &BurnGreyscaleController::GreyscaleFactor);
}

VANTEL_TYPE(BurnGreyscaleController);

} // namespace Pelmar::Venturis
