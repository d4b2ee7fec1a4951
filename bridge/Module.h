#pragma once

#include <string>
#include <vector>

#include "core/twins/VantelData.h"
#include "engine/assets/Asset.h"

namespace VantelWrapper {

struct ModuleScene {
    static void Describe(Vantel::Type<ModuleScene>& type);

    std::string Name;
    /// Becomes the active scene once it has loaded.
    bool Primary = false;
};

/// Describes one module that the native host can open. The bridge finds them all in the resource folder `Path`.
class Module final : public Vantel::Asset {
public:
    static constexpr const char* Path = "Modules";

    static inline const VantelData::ResourceData StoredAt{Path, "Assets/Resources"};
    static inline const VantelData::Marks Authoring{{"Id", VantelData::RenderOrder{1}},
                                                    {"Id", VantelData::Constructor{}},
                                                    {"Scenes", VantelData::RenderOrder{2}},
                                                    {"SimulationUrls", VantelData::RenderOrder{3}}};

    static void Describe(Vantel::Type<Module>& type);

    std::string Id;
    /// In the order of loading.
    std::vector<ModuleScene> Scenes;
    /// The bundles to load, in place of the host's, in simulation and from the module picker.
    std::vector<std::string> SimulationUrls;
};

} // namespace VantelWrapper
