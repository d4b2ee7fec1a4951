/*
 * Keeps a component's list of materials and turns a mesh into draw list entries, one per part.
 * Being enabled or disabled adds it to or removes it from the RenderSystem. A flag records whether
 * the first material is this renderer's own, so that changing it leaves other users of a shared
 * one alone.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"

namespace Vantel {

void Renderer::Describe(Type<Renderer>& type) {
    type.Shorthand<Shared<Material>>(
        "material", [](Renderer& self, const Shared<Material>& material) { self.SetSharedMaterials({material}); });
    type.Field("materials", &Renderer::_materials);
    type.Field("tint", &Renderer::_tint);
    type.Field("order", &Renderer::_order);
}

void Renderer::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderSystem::Get().Remove(*this);
}

// The copy goes through SetMaterial, which sets the flag, so later calls return the same copy.
// With no material set, it is the default that gets copied.
Shared<Material> Renderer::GetMaterial() {
    if (!_ownsFirstMaterial) {
        const Shared<Material> shared = MaterialOf(0);
        SetMaterial(shared ? shared->Copy() : MakeShared<Material>());
    }
    return _materials.front();
}

void Renderer::SetMaterial(Shared<Material> material) {
    if (_materials.empty()) _materials.emplace_back();
    // Must be read before the move empties the pointer. A null material leaves the flag off, so
    // the next GetMaterial makes a copy again.
    _ownsFirstMaterial = static_cast<bool>(material);
    _materials.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<Shared<Material>> materials) {
    _materials = std::move(materials);
    _ownsFirstMaterial = false;
}

Shared<Material> Renderer::MaterialOf(std::size_t part) const {
    if (part < _materials.size() && _materials[part]) return _materials[part];
    return RenderSystem::Get().DefaultMaterial(DefaultShader());
}

void Renderer::AddMesh(DrawList& list, const Shared<Mesh>& mesh, const Mat4& localToWorld) const {
    const Bounds& bounds = mesh->GetBounds();
    // The bounds are in the mesh's own space, hence the combined matrix.
    if (!bounds.InView(list.worldToClip * localToWorld)) return;
    for (std::size_t part = 0; part < mesh->Parts().size(); ++part) {
        list.Add({mesh, MaterialOf(part), {}, localToWorld, _order, _tint, part, bounds.Center()});
    }
}

} // namespace Vantel
