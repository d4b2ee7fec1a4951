/*
 * Hands out shared copies of materials, and puts them on renderers in place of the originals. A
 * copy is made at the first request and kept under its original.
 */
#include "media/camera/MaterialService.h"

#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace Vantel;

namespace Pelmar::Services {

VANTEL_TYPE(MaterialService);
VANTEL_TYPE(MaterialLinker);

Shared<Material> MaterialService::GetSharedInstancedMaterial(const Shared<Material>& mat) {
    if (!mat) return {};
    // The first request adds an empty entry, which the next line fills through the reference. Pass
    // the original: a copy is a new key, and would be copied again.
    Shared<Material>& copy = _materials[mat.Pointer()];
    if (!copy) copy = mat->Copy();
    return copy;
}

void MaterialLinker::OnStart() {
    for (const auto& renderer : Object().GetComponentsInChildren<Renderer>(Inactive::Include)) LinkMaterials(*renderer);
}

void MaterialLinker::LinkMaterials(Renderer& renderer) {
    if (!_materialService) _materialService = Service::Get<MaterialService>();
    std::vector<Shared<Material>> materials = renderer.SharedMaterials();
    for (Shared<Material>& material : materials) material = _materialService->GetSharedInstancedMaterial(material);
    renderer.SetSharedMaterials(std::move(materials));
}

} // namespace Pelmar::Services
