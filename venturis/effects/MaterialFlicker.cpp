/*
 * Writes blended floats, colours, integers and vectors into a list of materials. OnEnable fills
 * the list, Render walks it, and Apply sets every configured property from the same progress.
 * After disabling the list is empty, so Render changes nothing.
 */
#include "venturis/effects/MaterialFlicker.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "media/twins/CameraPostProcessHandler.h"

using namespace Vantel;

namespace Pelmar::Venturis {

template <class T>
void MaterialFlicker::Setting<T>::Describe(Type<Setting>& type) {
    type.Field("Property", &Setting::Property);
    type.Field("From", &Setting::From);
    type.Field("To", &Setting::To);
}

void MaterialFlicker::Describe(Type<MaterialFlicker>& type) {
    type.Field("_floats", &MaterialFlicker::_floats);
    type.Field("_colors", &MaterialFlicker::_colors);
    type.Field("_integers", &MaterialFlicker::_integers);
    type.Field("_vectors", &MaterialFlicker::_vectors);
}

// The holder and `_materials` get the same shared copy, so what Apply writes later shows on the
// holder. A missing component adds nothing.
template <class Holder>
void MaterialFlicker::TakeMaterialOf() {
    if (const Handle<Holder> holder = GetComponent<Holder>())
        holder->SetMaterial(_materials.emplace_back(holder->GetMaterial()->Copy()));
}

void MaterialFlicker::OnEnable() {
    TakeMaterialOf<Text>();
    TakeMaterialOf<Image>();
    TakeMaterialOf<Renderer>();
    TakeMaterialOf<RawImage>();
    if (const auto pass = GetComponent<CameraPostProcessHandler>())
        _materials.insert(_materials.end(), pass->Materials().begin(), pass->Materials().end());
}

void MaterialFlicker::Render(float progress) {
    for (const Shared<Material>& material : _materials) Apply(*material, progress);
}

void MaterialFlicker::Apply(Material& material, float progress) const {
    for (const auto& [property, from, to] : _floats) material.SetFloat(property, Lerp(from, to, progress));
    for (const auto& [property, from, to] : _colors) material.SetColor(property, Lerp(from, to, progress));
    // With From 0 and To 3, a progress of 0.5 gives 1.5 and writes 2. The ends are blended as
    // floats, which hold every integer exactly up to 16777216.
    for (const auto& [property, from, to] : _integers)
        material.SetInteger(property, CeilToInt(Lerp(static_cast<float>(from), static_cast<float>(to), progress)));
    // Two components are blended; the other two are written as 0 on each call.
    for (const auto& [property, from, to] : _vectors) material.SetVector(property, {Lerp(from, to, progress), 0, 0});
}

VANTEL_TYPE(MaterialFlicker);

} // namespace Pelmar::Venturis
