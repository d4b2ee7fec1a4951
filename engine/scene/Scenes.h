#pragma once

#include <string>

#include "engine/routine/AsyncResult.h"
#include "engine/scene/Component.h"

/// The loaded scenes. A scene is named after its file, and is found in the application package or a loaded bundle.
namespace Vantel::Scenes {

enum class Role { Additional, Active };

/// Adds the scene when the next frame begins, unless it is loaded. A failure is logged, and gives false. As the
/// active scene it takes the objects that its own first callbacks make.
AsyncResult<bool> Load(std::string name, Role role = Role::Additional);

/// Destroys the scene's objects at the end of this frame, or calls off its loading. False when there was neither.
AsyncResult<bool> Unload(std::string_view name);

/// Unloads the scene and loads it afresh. It is the active scene again if it was before.
AsyncResult<bool> Reload(std::string name);

bool IsLoaded(std::string_view name);
bool IsLoading(std::string_view name);
/// In the order of loading.
std::vector<std::string> LoadedNames();

/// The active scene takes the objects that are made without a parent. It is the first one loaded until another is
/// chosen, and again when that one is unloaded. Choosing gives false for a scene that is not loaded.
bool SetActive(std::string_view name);
std::string ActiveName();

/// The nameless root of each loaded scene, in the order of loading.
std::vector<Handle<SceneObject>> Roots();

/// The first active object of that name, or with that tag.
Handle<SceneObject> FindObject(std::string_view name);
Handle<SceneObject> FindTagged(std::string_view tag);

template <class T>
std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> found;
    for (const Handle<SceneObject>& root : Roots()) {
        for (const Handle<T>& match : root->GetComponentsInChildren<T>(inactive)) found.push_back(match);
    }
    return found;
}

template <class T>
Handle<T> Find(Inactive inactive = Inactive::Skip) {
    for (const Handle<SceneObject>& root : Roots()) {
        if (const Handle<T> match = root->GetComponentInChildren<T>(inactive)) return match;
    }
    return {};
}

int ObjectCount();

} // namespace Vantel::Scenes
