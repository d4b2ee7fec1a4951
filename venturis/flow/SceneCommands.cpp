/*
 * Frees assets, instantiates templates or resets the loaded scenes, as three separate commands
 * that each act once, when their state is entered.
 */
#include "venturis/flow/SceneCommands.h"

#include "bridge/NativeIntegration.h"
#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void Cleanup::Execute() {
    Bundles::ReleaseUnusedAssets();
}

void PrefabReference::Describe(Type<PrefabReference>& type) {
    type.Field("Prefab", &PrefabReference::Prefab);
}

void LoadPrefabs::Describe(Type<LoadPrefabs>& type) {
    type.Field("Prefabs", &LoadPrefabs::Prefabs);
}

void LoadPrefabs::Execute() {
    // Each Prefab must be set, as it is dereferenced here. A template listed twice is instantiated
    // twice.
    for (const PrefabReference& reference : Prefabs) reference.Prefab->Instantiate();
}

void ReloadScene::Execute() {
    // Read once before the loop, as reloading and unloading may change which scene is active.
    const std::string active = Scenes::ActiveName();
    for (const std::string& scene : Scenes::LoadedNames()) {
        // Tested before the active name, so the bridge's scene is skipped even when it is the
        // active one. With "Game" and "Popup" also loaded and "Game" active, "Game" is reloaded
        // and "Popup" unloaded.
        if (scene == VantelWrapper::NativeIntegration::IntegrationScene) continue;
        if (scene == active) {
            Scenes::Reload(scene);
        } else {
            Scenes::Unload(scene);
        }
    }
}

VANTEL_TYPE(Cleanup);
VANTEL_TYPE(LoadPrefabs);
VANTEL_TYPE(ReloadScene);

} // namespace Pelmar::Venturis
