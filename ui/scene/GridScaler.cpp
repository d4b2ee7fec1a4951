/*
 * Looks up the renderer once at the start, then sets its main texture's tiling from the object's
 * local x and z scale in each step.
 */
#include "ui/scene/GridScaler.h"

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

void GridScaler::Describe(Type<GridScaler>& type) {
    type.Field("Scale", &GridScaler::Scale);
}

void GridScaler::OnStart() {
    _rend = GetComponent<Renderer>();
}

void GridScaler::OnStep() {
    const Vec3 size = GetTransform().LocalScale();
    // At the default `Scale`, a floor scaled to 20 by 30 gets 2 by 3 tiles.
    if (_rend) _rend->GetMaterial()->SetTextureScale(Material::MainTextureName, Vec2{size.x, size.z} * Scale);
}

VANTEL_TYPE(GridScaler);
