#pragma once

#include "engine/reflect/ReadContext.h"
#include "engine/scene/Template.h"

namespace Vantel {

/// Turns an authored tree into objects. It makes them all before it sets any field, so that a field may name any of
/// them, and it does so under a root that is switched off, so that no callback runs until all is in place.
class TreeBuilder {
public:
    /// Objects that name no layer are on `layer`. Throws a `DataError` for a fault in the data.
    TreeBuilder(const ObjectTree& tree, Layer layer, std::vector<std::function<void()>>* checks = nullptr);

    /// For a scene: the root, still switched off.
    std::unique_ptr<SceneObject> TakeRoot() { return std::move(_root); }

    /// For a template: moves its object under `parent`, lets `place` adjust it, and wakes it.
    Handle<SceneObject> MoveUnder(SceneObject& parent, const std::function<void(Transform&)>& place = {});

private:
    struct Unread {
        Component* component;
        const Data* fields;
    };

    void AddObject(const Data& node, SceneObject& parent);

    ReadContext _context;
    std::unique_ptr<SceneObject> _root = SceneObject::Make({});
    std::vector<Unread> _unread;
};

} // namespace Vantel
