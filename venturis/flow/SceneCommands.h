#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "venturis/flow/Command.h"

namespace Pelmar::Venturis {

/// Frees every asset that nothing refers to any more.
class Cleanup final : public ExecuteCommand {
    void Execute() override;
};

struct PrefabReference {
    static void Describe(Vantel::Type<PrefabReference>& type);

    Vantel::Shared<Vantel::Template> Prefab;
};

/// Makes a copy of each template in the active scene, which owns it from then on.
class LoadPrefabs final : public ExecuteCommand {
public:
    static void Describe(Vantel::Type<LoadPrefabs>& type);

    std::vector<PrefabReference> Prefabs;

private:
    void Execute() override;
};

/// Replaces the loaded scenes with a fresh copy of the active one. The bridge's scene is spared, since without it the
/// module could never close.
class ReloadScene final : public ExecuteCommand {
    void Execute() override;
};

} // namespace Pelmar::Venturis
