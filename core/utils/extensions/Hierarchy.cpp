#include "core/utils/extensions/Hierarchy.h"

#include <fmt/core.h>

#include "engine/reflect/Enum.h"

using namespace Vantel;

namespace Pelmar::Extensions {

void DestroyChildren(Transform& transform) {
    for (const Handle<Transform>& child : transform.Children()) child->Object().Destroy();
}

void SetLayer(SceneObject& object, Layer layer, bool includeChildren) {
    object.SetLayer(layer);
    if (!includeChildren) return;
    for (const auto& child : object.ChildObjects()) SetLayer(*child, layer, true);
}

void SetLayer(SceneObject& object, std::string_view layerName, bool includeChildren) {
    const std::optional<Layer> layer = ParseEnum<Layer>(layerName);
    if (!layer) throw std::invalid_argument(fmt::format("There is no layer [{}]", layerName));
    SetLayer(object, *layer, includeChildren);
}

int GetChildCountRecursive(const SceneObject& object, int depth) {
    int count = depth > 0 ? 1 : 0;
    for (const auto& child : object.ChildObjects()) count += GetChildCountRecursive(*child, depth + 1);
    return count;
}

std::vector<Handle<Transform>> GetChildren(const SceneObject& object) {
    std::vector<Handle<Transform>> children(GetChildCountRecursive(object));
    GetChildren(object, children);
    return children;
}

int GetChildren(const SceneObject& object, std::vector<Handle<Transform>>& children, int index) {
    for (const auto& child : object.ChildObjects()) index = GetChildren(*child, children, index);
    ++index;
    if (index >= 0 && index < std::ssize(children)) children[index] = &object.GetTransform();
    return index;
}

} // namespace Pelmar::Extensions
