/*
 * Requests for scenes become changes to the lists that World keeps. Loading only queues an entry,
 * which World::LoadPendingScenes works off later, and unloading destroys the root, after which
 * World::Remove finishes the result. The caller gets the result stored in the entry itself. The
 * searches go through FindAll, so they cover loaded scenes alone and leave out pending ones.
 */
#include "engine/scene/Scenes.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Vantel::Scenes {
namespace {

World& TheWorld() {
    return Engine::Get<World>();
}

auto FindPending(std::string_view name) {
    auto& pending = TheWorld().pendingScenes;
    return std::find_if(pending.begin(), pending.end(), [&](const auto& scene) { return scene.name == name; });
}

Handle<SceneObject> FindFirst(const std::function<bool(const SceneObject&)>& matches) {
    for (const Handle<Transform>& transform : FindAll<Transform>()) {
        // FindAll yields the transform of each scene's root as well, and the parent test leaves it
        // out.
        if (transform->Object().ParentObject() && matches(transform->Object())) return &transform->Object();
    }
    return {};
}

} // namespace

AsyncResult<bool> Load(std::string name, Role role) {
    // A repeated request gets the result of the entry already waiting, and its role is ignored:
    // Load("A") followed by Load("A", Role::Active) leaves A additional.
    if (IsLoading(name)) return FindPending(name)->loaded;
    return TheWorld().pendingScenes.emplace_back(World::PendingScene{std::move(name), role}).loaded;
}

AsyncResult<bool> Unload(std::string_view name) {
    const bool wasLoading = IsLoading(name);
    if (wasLoading) {
        // The result has to fail before the erase, which destroys the entry that holds it.
        FindPending(name)->loaded.Fail("it was unloaded first");
        TheWorld().pendingScenes.erase(FindPending(name));
    }
    // A name can be pending and loaded at once, as after Reload, so calling off the load does not
    // end the work here.
    if (World::LoadedScene* scene = TheWorld().FindScene(name)) {
        scene->root->Destroy();
        return scene->unloaded;
    }
    AsyncResult<bool> result;
    result.Finish(wasLoading);
    return result;
}

AsyncResult<bool> Reload(std::string name) {
    // The role is read while the scene is still loaded, before Unload is asked for. The new entry
    // then waits in World until the old root is gone.
    const Role role = name == ActiveName() ? Role::Active : Role::Additional;
    Unload(name);
    return Load(std::move(name), role);
}

bool IsLoaded(std::string_view name) {
    return TheWorld().FindScene(name) != nullptr;
}

bool IsLoading(std::string_view name) {
    return FindPending(name) != TheWorld().pendingScenes.end();
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const World::LoadedScene& scene : TheWorld().scenes) names.push_back(scene.name);
    return names;
}

bool SetActive(std::string_view name) {
    const World::LoadedScene* scene = TheWorld().FindScene(name);
    if (scene) TheWorld().chosenRoot = scene->root.get();
    return scene != nullptr;
}

std::string ActiveName() {
    for (const World::LoadedScene& scene : TheWorld().scenes) {
        // ActiveRoot adds a scene when there is none, but inside this loop there is at least one,
        // so the list does not grow under the iteration.
        if (scene.root.get() == &TheWorld().ActiveRoot()) return scene.name;
    }
    return {};
}

std::vector<Handle<SceneObject>> Roots() {
    std::vector<Handle<SceneObject>> roots;
    for (const World::LoadedScene& scene : TheWorld().scenes) roots.emplace_back(scene.root.get());
    return roots;
}

Handle<SceneObject> FindObject(std::string_view name) {
    return FindFirst([&](const SceneObject& object) { return object.Name() == name; });
}

Handle<SceneObject> FindTagged(std::string_view tag) {
    return FindFirst([&](const SceneObject& object) { return object.Tag() == tag; });
}

int ObjectCount() {
    // One transform per scene belongs to its root: 2 scenes with 5 objects between them give 7 - 2
    // = 5.
    return static_cast<int>(FindAll<Transform>(Inactive::Include).size() - TheWorld().scenes.size());
}

} // namespace Vantel::Scenes
