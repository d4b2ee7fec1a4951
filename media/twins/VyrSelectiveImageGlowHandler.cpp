/*
 * Each late step copies two animatable fields into an image's material, and the values the fields
 * had on enabling are written back on disabling.
 */
#include "media/twins/VyrSelectiveImageGlowHandler.h"

#include "engine/canvas/Image.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void VyrSelectiveImageGlowHandler::Describe(Type<VyrSelectiveImageGlowHandler>& type) {
    type.Field("Tint", &VyrSelectiveImageGlowHandler::Tint);
    type.Field("EmissionColor", &VyrSelectiveImageGlowHandler::EmissionColor);
}
VANTEL_TYPE(VyrSelectiveImageGlowHandler);

void VyrSelectiveImageGlowHandler::OnCreate() {
    _imageMat = GetComponent<Image>()->GetMaterial();
}

// Saves the fields, not the material's own colours: if the material was blue while `Tint` was
// still white on enabling, disabling leaves it white.
void VyrSelectiveImageGlowHandler::OnEnable() {
    _originalTintColor = Tint;
    _originalEmissionColor = EmissionColor;
}

void VyrSelectiveImageGlowHandler::OnDisable() {
    Tint = _originalTintColor;
    EmissionColor = _originalEmissionColor;
    Apply();
}

void VyrSelectiveImageGlowHandler::Apply() const {
    if (!_imageMat) return;
    _imageMat->SetColor("_Color", Tint);
    _imageMat->SetColor("_EmissionColor", EmissionColor);
}

} // namespace Pelmar::Venturis
