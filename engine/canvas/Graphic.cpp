/*
 * Keeps the look of a graphic together with the mesh and the modified material made from it. The
 * invalidating methods drop one of these and touch the object; MeshFor and MaterialForDrawing make
 * it again when next asked.
 */
#include "engine/canvas/Graphic.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"

namespace Vantel {

void Graphic::Describe(Type<Graphic>& type) {
    type.Property("color", &Graphic::GetColor, &Graphic::SetColor);
    type.Field("hitTarget", &Graphic::_hitTarget);
    type.Shorthand<Shared<Material>>("material", &Graphic::SetMaterial);
    type.Operation("SetColor", &Graphic::SetColor);
}
VANTEL_TYPE(Graphic);

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) {
    Change(_color, color);
}

void Graphic::SetMaterial(Shared<Material> material) {
    _material = std::move(material);
    InvalidateMaterial();
}

Shared<Material> Graphic::MaterialForDrawing() {
    if (_modifiedMaterial) return _modifiedMaterial;
    Shared<Material> material = GetMaterial();
    // Each modifier is given what the one before returned. The result then stands until
    // InvalidateMaterial, so switching a modifier on or off shows only after that call.
    for (const Handle<IMaterialModifier>& modifier : Object().GetComponents<IMaterialModifier>()) {
        if (modifier.As<Component>()->Enabled()) material = modifier->ModifyMaterial(material);
    }
    return _modifiedMaterial = material;
}

void Graphic::InvalidateMesh() {
    // Forgets only the rectangle; the geometry object stays and is refilled.
    _meshedRect.reset();
    Object().Touch();
}

void Graphic::InvalidateMaterial() {
    _modifiedMaterial = {};
    Object().Touch();
}

const Geometry& Graphic::MeshFor(const Rect& rect) {
    if (!_mesh) _mesh = std::make_unique<Geometry>();
    // An empty optional differs from every rectangle, so a reset forces a build. The returned
    // reference stays the same object, whose content the next build replaces.
    if (std::exchange(_meshedRect, rect) != rect) {
        _mesh->Clear();
        BuildMesh(*_mesh, rect);
    }
    return *_mesh;
}

void Graphic::BuildMesh(Geometry& mesh, const Rect& rect) {
    mesh.AddQuad(rect, {0, 0, 1, 1}, Color32::From(_color));
}

Shared<Material> Graphic::DefaultMaterial() const {
    return RenderSystem::Get().DefaultMaterial("UI/Default");
}

} // namespace Vantel
