#pragma once

#include <map>

#include "core/services/Service.h"

namespace Vantel {
class Material;
class Renderer;
} // namespace Vantel

namespace Pelmar::Services {

/// Keeps one copy of each material that it is asked for, which all its users may change without touching the asset.
class MaterialService final : public Service {
public:
    /// Empty for an empty one.
    Vantel::Shared<Vantel::Material> GetSharedInstancedMaterial(const Vantel::Shared<Vantel::Material>& mat);

private:
    void Setup() override {}
    void Cleanup() override {}

    /// The keys hold their materials, so that no other can come to have the same address.
    std::map<std::shared_ptr<Vantel::Material>, Vantel::Shared<Vantel::Material>> _materials;
};

/// At its start, gives every renderer on and below its object the `MaterialService`'s copies of its materials.
class MaterialLinker final : public Vantel::Component {
public:
    void LinkMaterials(Vantel::Renderer& renderer);

private:
    void OnStart() override;

    Vantel::Handle<MaterialService> _materialService;
};

} // namespace Pelmar::Services
