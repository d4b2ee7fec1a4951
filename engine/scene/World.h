#pragma once

#include "engine/runtime/Subsystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Vantel {

/// Owns the scenes, and drives their components through the frame. Game code reaches it through `Scenes`.
class World final : public Subsystem {
public:
    struct LoadedScene {
        std::string name;
        std::unique_ptr<SceneObject> root;
        AsyncResult<bool> unloaded;
    };

    struct PendingScene {
        std::string name;
        Scenes::Role role;
        AsyncResult<bool> loaded;
    };

    void Run(Phase phase) override;

    void Enlist(Component& component);
    void Delist(Component& component);
    void Doom(SceneObject& object) { _doomedObjects.emplace_back(&object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyAll();

    /// Makes a nameless scene when none is loaded.
    SceneObject& ActiveRoot();
    LoadedScene* FindScene(std::string_view name);

    std::vector<LoadedScene> scenes;
    std::vector<PendingScene> pendingScenes;
    Handle<SceneObject> chosenRoot;

private:
    void LoadPendingScenes();
    void LoadScene(const PendingScene& pending);
    void StartComponents();
    void StepComponents(Component::StepKind step, void (Component::*call)());
    void DestroyDoomed();
    void Retire(Component& component);
    void ExpireAll(SceneObject& object);
    std::unique_ptr<SceneObject> Remove(SceneObject& object);
    void CloseGaps();

    /// For each step, the running components that take it, in the order of enabling. With gaps where one was
    /// disabled or found to leave that step alone, so that a walk survives it.
    std::array<std::vector<Component*>, Component::StepCount> _stepping;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    bool _hasGaps = false;
};

} // namespace Vantel
