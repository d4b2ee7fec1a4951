/*
 * Objects are made from an authored tree in two passes. AddObject creates all objects and
 * components and notes each component's fields in _unread; the constructor then reads those
 * fields, when references between objects can be resolved. The result hangs below the builder's
 * own root until TakeRoot or MoveUnder hands it over, which can be done once per builder.
 */
#include "engine/scene/TreeBuilder.h"

#include <fmt/core.h>

#include "engine/reflect/TypeInfo.h"

namespace Vantel {
namespace {

bool NamesComponent(std::string_view key) {
    // A capital from A to Z marks a component, while a key such as "children" belongs to the
    // object. The test for an empty key must come first, as front() needs a character.
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

template <class T, class Base>
std::unique_ptr<T> TakeIf(std::unique_ptr<Base>& object) {
    // The source is released only when the cast succeeds. On a mismatch it keeps its object, so
    // AddObject can still use a component that is not a transform.
    return std::unique_ptr<T>{dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr};
}

} // namespace

TreeBuilder::TreeBuilder(const ObjectTree& tree, Layer layer, std::vector<std::function<void()>>* checks)
    : _context{.bundle = tree._bundle.Get(), .checks = checks} {
    _root->_activeSelf = false;
    _root->_layer = layer;
    if (dynamic_cast<const Scene*>(&tree)) {
        for (const auto& [key, children] : tree._root.Members()) {
            if (key != "children") children.Fail(fmt::format("a scene has only 'children', not '{}'", key));
            for (const Data& child : children.Items()) AddObject(child, *_root);
        }
    } else {
        AddObject(tree._root, *_root);
    }

    for (const auto& [component, fields] : _unread) {
        // References are searched outward from this object, so it has to be the owner of the
        // component about to be read.
        _context.object = &component->Object();
        Types::ReadFields(*component, *fields, _context);
    }
}

void TreeBuilder::AddObject(const Data& node, SceneObject& parent) {
    Data ownFields;
    std::unique_ptr<Transform> transform;
    std::vector<std::unique_ptr<Component>> components;
    for (const auto& [key, value] : node.Members()) {
        if (!NamesComponent(key)) {
            if (key != "children") ownFields.Set(key, value);
            continue;
        }
        std::unique_ptr<Described> made = Types::Create(key, value);
        std::unique_ptr<Component> component = TakeIf<Component>(made);
        if (!component) value.Fail(fmt::format("{} is not a component", key));
        // The raw pointer stays good while the component moves from one owning pointer to another,
        // since only the ownership changes.
        _unread.push_back({component.get(), &value});

        if (auto asTransform = TakeIf<Transform>(component)) {
            if (transform) value.Fail("an object has only one transform");
            transform = std::move(asTransform);
        } else {
            components.push_back(std::move(component));
        }
    }

    SceneObject& object = parent.AddChild(SceneObject::Make({}, std::move(transform)));
    // The inherited layer is set before the object's own fields are read, so that they can replace
    // it. Children are added last and inherit the outcome.
    object._layer = parent._layer;
    Types::ReadFields(object, ownFields, _context);
    for (auto& component : components) object.Adopt(std::move(component));

    if (const Data* children = node.Find("children")) {
        for (const Data& child : children->Items()) AddObject(child, object);
    }
}

Handle<SceneObject> TreeBuilder::MoveUnder(SceneObject& parent, const std::function<void(Transform&)>& place) {
    // A template has one object below _root, so front() is the whole of it.
    SceneObject& object = parent.AddChild(_root->_children.front()->Detach());
    if (place) place(object.GetTransform());
    object.RefreshActivation();
    return &object;
}

} // namespace Vantel
