/*
 * Feeds a hardness and two radii to a private copy of an image's material. OnLateStep compares
 * them with the last values and marks the image's material as out of date only on a change, so
 * still frames cost no rebuild.
 */
#include "ui/graphics/UICircleModifier.h"

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"

using namespace Vantel;

void UICircleModifier::Describe(Type<UICircleModifier>& type) {
    type.Field("_hardness", &UICircleModifier::_hardness);
    type.Field("_innerRadius", &UICircleModifier::_innerRadius);
    type.Field("_outerRadius", &UICircleModifier::_outerRadius);
}

Shared<Material> UICircleModifier::ModifyMaterial(const Shared<Material>& base) {
    if (_mat) {
        // Reuses the one copy. This overwrites the three values too, so they must be set after it.
        _mat->CopyPropertiesFrom(*base);
    } else {
        _mat = base->Copy();
    }

    const auto set = [this](std::string_view property, float value) {
        // A shader without the property is passed over.
        if (_mat->HasProperty(property)) _mat->SetFloat(property, value);
    };
    set("_OuterRadius", _outerRadius);
    set("_InnerRadius", _innerRadius);
    set("_Hardness", _hardness);
    return _mat;
}

void UICircleModifier::OnLateStep() {
    if (Approximately(_hardness, _hardnessLast) && Approximately(_innerRadius, _innerRadiusLast) &&
        Approximately(_outerRadius, _outerRadiusLast)) {
        return;
    }
    _hardnessLast = _hardness;
    _innerRadiusLast = _innerRadius;
    _outerRadiusLast = _outerRadius;
    Invalidate();
}

void UICircleModifier::Invalidate() {
    if (const Handle<Image> image = GetComponent<Image>()) image->InvalidateMaterial();
}

VANTEL_TYPE(UICircleModifier);
