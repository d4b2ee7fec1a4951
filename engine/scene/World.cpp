/*
 * Scenes are carried through the phases of a frame: pending ones are added, components are started
 * and stepped, and doomed things are destroyed. Enlist enters a component in one list per kind of
 * step, and Delist only blanks its places, because a pass may be under way; CloseGaps packs the
 * lists later. Each _stepIndex mirrors a place in those lists and must change with it.
 * DestroyDoomed makes the callbacks first and frees memory last.
 */
#include "engine/scene/World.h"

#include "engine/assets/Bundles.h"
#include "engine/routine/Scheduler.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Log.h"
#include "engine/scene/TreeBuilder.h"

namespace Vantel {
namespace {

Shared<Scene> FindSceneAsset(std::string_view name) {
    std::vector<Shared<Bundle>> sources = Bundles::Loaded();
    // The package goes in front, so its scene wins over one of the same name in a bundle.
    sources.insert(sources.begin(), Bundles::Package().shared_from_this());
    for (const Shared<Bundle>& source : sources) {
        for (const Shared<Scene>& scene : source->LoadAll<Scene>()) {
            if (scene->Name() == name) return scene;
        }
    }
    throw DataError{"it is neither in the package nor in a loaded bundle"};
}

} // namespace

void World::Run(Phase phase) {
    switch (phase) {
        case Phase::Background: return LoadPendingScenes();
        case Phase::Start: return StartComponents();
        case Phase::FixedStep: return StepComponents(Component::StepKind::Fixed, &Component::OnFixedStep);
        case Phase::Step: return StepComponents(Component::StepKind::Normal, &Component::OnStep);
        case Phase::LateStep: return StepComponents(Component::StepKind::Late, &Component::OnLateStep);
        case Phase::Destruction: return DestroyDoomed();
        default: return;
    }
}

SceneObject& World::ActiveRoot() {
    if (chosenRoot) return *chosenRoot;
    // With no scene at all, a nameless one is made and switched on here, so that callers can count
    // on a root.
    if (scenes.empty()) scenes.emplace_back(LoadedScene{{}, SceneObject::Make({})}).root->RefreshActivation();
    return *scenes.front().root;
}

World::LoadedScene* World::FindScene(std::string_view name) {
    const auto found =
        std::find_if(scenes.begin(), scenes.end(), [&](const LoadedScene& scene) { return scene.name == name; });
    return found == scenes.end() ? nullptr : &*found;
}

void World::LoadPendingScenes() {
    // The list is taken out first, so entries put off below, and loads requested by callbacks,
    // land in a new list for the next run instead of growing this one.
    for (PendingScene& pending : std::exchange(pendingScenes, {})) {
        const LoadedScene* old = FindScene(pending.name);
        // A scene on its way out must not pass for a loaded one, so the request waits until it is
        // gone. Reload depends on this.
        if (old && old->root->_doomed) {
            pendingScenes.push_back(std::move(pending));
            continue;
        }
        try {
            // A scene that is already loaded counts as success, without a second copy and without
            // applying the role.
            if (!old) LoadScene(pending);
            pending.loaded.Finish(true);
        } catch (const std::exception& error) {
            Log::Error("The scene [{}] cannot be loaded: {}", pending.name, error.what());
            pending.loaded.Fail(error.what());
        }
    }
}

void World::LoadScene(const PendingScene& pending) {
    // Finding and building come before the list is touched, so a fault in the data throws without
    // leaving half a scene behind.
    auto built = TreeBuilder{*FindSceneAsset(pending.name), Layer::Default}.TakeRoot();
    SceneObject& root = *scenes.emplace_back(LoadedScene{pending.name, std::move(built)}).root;
    // Must precede SetActive, whose callbacks may make objects without a parent and so ask for the
    // active root.
    if (pending.role == Scenes::Role::Active) chosenRoot = &root;
    root.SetActive(true);
}

void World::Enlist(Component& component) {
    for (std::size_t step = 0; step < Component::StepCount; ++step) {
        // A set bit means that this kind of step is known to do nothing, so the component is kept
        // out of that list.
        if (component._emptySteps & Component::StepBit(static_cast<Component::StepKind>(step))) continue;
        component._stepIndex[step] = _stepping[step].size();
        _stepping[step].push_back(&component);
    }
    if (!component._started) _unstarted.emplace_back(&component);
}

void World::Delist(Component& component) {
    for (std::size_t step = 0; step < Component::StepCount; ++step) {
        const std::size_t index = std::exchange(component._stepIndex[step], Component::Unlisted);
        // Erasing here would shift the places that other components remember, and those that a
        // running pass has yet to reach.
        if (index != Component::Unlisted) _stepping[step][index] = nullptr;
    }
    _hasGaps = true;
}

void World::CloseGaps() {
    if (!std::exchange(_hasGaps, false)) return;
    for (std::size_t step = 0; step < Component::StepCount; ++step) {
        std::vector<Component*>& list = _stepping[step];
        std::erase(list, nullptr);
        // When [A, null, C] becomes [A, C], the index of C must go from 2 to 1, or Delist would
        // later blank the wrong place.
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->_stepIndex[step] = i;
    }
}

void World::StartComponents() {
    // A doomed object takes all below it along, so every ancestor is looked at, and OnStart is
    // withheld if one is doomed.
    const auto isDoomed = [](const Component& component) {
        const SceneObject* object = &component.Object();
        while (object && !object->_doomed) object = object->_parent;
        return component._doomed || object;
    };
    // Components enlisted during OnStart go into a new list and wait for the next Start phase.
    for (const Handle<Component>& component : std::exchange(_unstarted, {})) {
        // One that is skipped for not running keeps _started false, so a later Enlist queues it
        // again.
        if (!component || !component->_running || component->_started || isDoomed(*component)) continue;
        // Set before the call, so that a component queued twice, or enlisted again during OnStart,
        // starts only once.
        component->_started = true;
        Contain([&] { component->OnStart(); });
    }
}

void World::StepComponents(Component::StepKind step, void (Component::*call)()) {
    std::vector<Component*>& list = _stepping[static_cast<std::size_t>(step)];
    // The count is fixed beforehand, so components enlisted by a callback wait for the next pass.
    // Access is by index because such an addition may move the vector's storage.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->_started) continue;
        Contain([=] { (component->*call)(); });
        // The base version does nothing else, so the component is still in its place.
        if (component->_emptySteps & Component::StepBit(step)) {
            list[i] = nullptr;
            // Without this mark, a later Delist would blank whichever component had taken over the
            // place.
            component->_stepIndex[static_cast<std::size_t>(step)] = Component::Unlisted;
            _hasGaps = true;
        }
    }
}

void World::DestroyAll() {
    pendingScenes.clear();
    // Pending loads are dropped first, then scenes go newest first. The list is tested anew each
    // round because callbacks may change it.
    while (!scenes.empty()) {
        scenes.back().root->Destroy();
        DestroyDoomed();
    }
}

// First every callback, while all handles still hold; then the handles and the routines; only then the memory.
void World::DestroyDoomed() {
    std::vector<Handle<SceneObject>> objects;
    std::vector<Handle<Component>> components;
    // OnDestroy may doom more, so the rounds go on until both lists stay empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            Retire(*components.emplace_back(component));
        }
        for (const Handle<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            objects.emplace_back(object)->_dying = true;
            object->RefreshActivation();
            // These are not noted in `components`, as they leave together with their object.
            for (Component* component : object->ComponentsBelow(Inactive::Include)) Retire(*component);
        }
    }

    // A callback may have moved something below a dying object; it is switched off by now, and goes with it.
    std::vector<std::unique_ptr<Tracked>> remains;
    // Single components go first, while their handles still hold; ExpireAll below may end the
    // handles of some of them.
    for (const Handle<Component>& handle : components) {
        auto& siblings = handle->Object()._components;
        const auto place = std::find_if(siblings.begin(), siblings.end(),
                                        [&](const auto& each) { return each.get() == handle.Get(); });
        (*place)->Expire();
        remains.push_back(std::move(*place));
        siblings.erase(place);
    }
    for (const Handle<SceneObject>& handle : objects) {
        // The handle is empty when the object lay below another doomed one, which has already
        // taken it along.
        if (SceneObject* object = handle.Get()) {
            ExpireAll(*object);
            remains.push_back(Remove(*object));
        }
    }
    // `remains` still owns everything at this point, and the memory is freed only when the
    // function returns.
    if (!remains.empty()) Engine::Get<Scheduler>().DropOrphans();
    CloseGaps();
}

void World::Retire(Component& component) {
    // A component may be doomed by itself and through its object as well; only the first call gets
    // past this line.
    if (std::exchange(component._destroyed, true)) return;
    component.SyncRunning();
    component.StopAllRoutines();
    component.CancelTimedCalls();
    if (component._created) Contain([&] { component.OnDestroy(); });
}

void World::ExpireAll(SceneObject& object) {
    object.Expire();
    for (const auto& component : object._components) {
        // Retire cancels timed calls before OnDestroy, so this catches those that a callback has
        // made since.
        component->CancelTimedCalls();
        component->Expire();
    }
    for (const auto& child : object._children) ExpireAll(*child);
}

std::unique_ptr<SceneObject> World::Remove(SceneObject& object) {
    // Only a root has no parent, so from here on the object is the root of a listed scene.
    if (object._parent) return object.Detach();
    const auto scene =
        std::find_if(scenes.begin(), scenes.end(), [&](const LoadedScene& each) { return each.root.get() == &object; });
    // The root is moved out and the result finished before the erase, which destroys the entry
    // holding both.
    std::unique_ptr<SceneObject> root = std::move(scene->root);
    scene->unloaded.Finish(true);
    scenes.erase(scene);
    return root;
}

} // namespace Vantel
