#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Pelmar::Extensions {

void DestroyChildren(Vantel::Transform& transform);

void SetLayer(Vantel::SceneObject& object, Vantel::Layer layer, bool includeChildren);
/// Throws `std::invalid_argument` for an unknown name.
void SetLayer(Vantel::SceneObject& object, std::string_view layerName, bool includeChildren);

/// The number of descendants; with a `depth` above 0, the object counts too.
int GetChildCountRecursive(const Vantel::SceneObject& object, int depth = 0);
/// Every descendant, each after its own descendants.
std::vector<Vantel::Handle<Vantel::Transform>> GetChildren(const Vantel::SceneObject& object);
/// Stores the descendants and then the object behind `index`, as far as there is room. Returns the object's index.
int GetChildren(const Vantel::SceneObject& object, std::vector<Vantel::Handle<Vantel::Transform>>& children,
                int index = -1);

/// Searches below the top-level objects of all loaded scenes, but not those objects themselves.
template <class T>
std::vector<Vantel::Handle<T>> FindObjectsOfTypeIncludingInactive() {
    std::vector<Vantel::Handle<T>> found;
    for (const auto& scene : Vantel::Scenes::Roots()) {
        for (const auto& top : scene->ChildObjects()) {
            for (const auto& descendant : GetChildren(*top)) {
                if (const auto match = descendant->template GetComponent<T>()) found.push_back(match);
            }
        }
    }
    return found;
}

} // namespace Pelmar::Extensions
