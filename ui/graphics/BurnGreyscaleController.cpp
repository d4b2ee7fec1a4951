/*
 * Writes two shader values to a list of graphics in every late step, after giving them materials
 * of their own as it is created. Both steps are static, so other code can run them on its own
 * list, unsharing once before it applies.
 */
#include "ui/graphics/BurnGreyscaleController.h"

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"

using namespace Vantel;

namespace Pelmar {

void BurnGreyscaleController::Describe(Type<BurnGreyscaleController>& type) {
    type.Field("_burnFactor", &BurnGreyscaleController::_burnFactor);
    type.Field("_graphics", &BurnGreyscaleController::_graphics);
    type.Field("_greyscaleFactor", &BurnGreyscaleController::_greyscaleFactor);
}

void BurnGreyscaleController::UnshareMaterials(GraphicList graphics) {
    for (const Handle<Graphic>& graphic : graphics) {
        if (graphic) graphic->SetMaterial(graphic->GetMaterial()->Copy());
    }
}

void BurnGreyscaleController::Apply(GraphicList graphics, float burn, float greyscale) {
    for (const Handle<Graphic>& graphic : graphics) {
        if (!graphic) continue;
        // Asked for anew at each call, so the values go to whichever material is drawn now.
        const Shared<Material> material = graphic->MaterialForDrawing();
        material->SetFloat(Burn, burn);
        material->SetFloat(Greyscale, greyscale);
    }
}

VANTEL_TYPE(BurnGreyscaleController);

} // namespace Pelmar
