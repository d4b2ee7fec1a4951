/*
 * Keeps the tree of objects and their components and works out which of them are active. `Create`
 * and `SetActive` lead to `RefreshActivation`, which first settles the flags of the whole subtree
 * and then runs the callbacks of the components affected. `Adopt` does the same for a single new
 * component. `AddChild` and `Detach` change just the tree and the revisions, so activation has to
 * be refreshed separately. `Destroy` merely hands the object to the world, once.
 */
#include "engine/scene/SceneObject.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace Vantel {

VANTEL_TYPE(SceneObject);

void SceneObject::Describe(Type<SceneObject>& type) {
    type.Field("name", &SceneObject::_name);
    type.Field("aliases", &SceneObject::_aliases);
    type.Field("tag", &SceneObject::_tag);
    type.Field("layer", &SceneObject::_layer);
    type.Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
    type.Operation("SetActive", &SceneObject::SetActive);
    type.Operation("Destroy", &SceneObject::Destroy);
}

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
    // Adopted before all else, since `GetTransform` takes the first component to be the transform.
    // The object is still inactive here, so no callback runs.
    Adopt(std::move(transform));
}

// Defined here, where `Component` is a complete type; the header only declares it, and deleting
// the owned components needs more.
SceneObject::~SceneObject() = default;

Handle<SceneObject> SceneObject::Create(std::string name, const Handle<Transform>& parent) {
    return Create(std::move(name), parent, nullptr);
}

Handle<SceneObject> SceneObject::Create(std::string name, const Handle<Transform>& parent,
                                        std::unique_ptr<Transform> transform) {
    SceneObject& under = parent ? parent->Object() : Engine::Get<World>().ActiveRoot();
    SceneObject& object = under.AddChild(Make(std::move(name), std::move(transform)));
    // Set before the activation, so that callbacks run by it see the final layer.
    object._layer = under._layer;
    object.RefreshActivation();
    return &object;
}

std::unique_ptr<SceneObject> SceneObject::Make(std::string name) {
    return Make(std::move(name), nullptr);
}

std::unique_ptr<SceneObject> SceneObject::Make(std::string name, std::unique_ptr<Transform> transform) {
    if (!transform) transform = std::make_unique<Transform>();
    return std::unique_ptr<SceneObject>{new SceneObject{std::move(name), std::move(transform)}};
}

bool SceneObject::AnswersTo(std::string_view name) const {
    return _name == name || std::find(_aliases.begin(), _aliases.end(), name) != _aliases.end();
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent this changes the switch but no component's state, so no callbacks
    // follow.
    if (std::exchange(_activeSelf, active) != active) RefreshActivation();
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) Engine::Get<World>().Doom(*this);
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*_components.front());
}

void SceneObject::Touch() {
    // Climbs to the root, so a change below shows in the revision of every ancestor, while
    // siblings keep theirs.
    for (SceneObject* object = this; object; object = object->_parent) ++object->_revision;
}

std::vector<Component*> SceneObject::ComponentsBelow(Inactive inactive) const {
    std::vector<Component*> found;
    CollectComponents(inactive, found);
    return found;
}

void SceneObject::CollectComponents(Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) {
        // Tests the child's own switch. The object where the search begins is not tested, so its
        // components are found even when it is inactive.
        if (child->_activeSelf || inactive == Inactive::Include) child->CollectComponents(inactive, found);
    }
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    // Refers to the component and not to its place in the vector, so it stays valid if a callback
    // adds more components and the vector grows.
    Component& adopted = *_components.emplace_back(std::move(component));
    // Must come before the two calls below, which read the object's state through it.
    adopted._object = this;
    adopted.EnsureCreated();
    adopted.SyncRunning();
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->Touch();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    // Needs a parent, and touches it while the link still exists, so that the ancestors learn of
    // the removal.
    _parent->Touch();
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
    // Ownership is moved out before the erasure, which would otherwise delete this object. The
    // caller now decides how long it lives.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

// Plain pointers will do: callbacks can destroy nothing before the end of the frame.
void SceneObject::RefreshActivation() {
    std::vector<Component*> affected;
    PropagateActivation(affected);
    Touch();
    // A loop of its own, so that each `OnEnable` below finds the other affected components already
    // created.
    for (Component* component : affected) component->EnsureCreated();
    for (Component* component : affected) {
        // Reads the flag anew, as an earlier callback may have switched it. Timed calls are left
        // to run on.
        if (!component->Object()._activeInHierarchy) component->StopAllRoutines();
        component->SyncRunning();
    }
}

void SceneObject::PropagateActivation(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    // An unchanged object ends the descent, since nothing below it can have changed either. When a
    // parent is activated, a child whose own switch is off stays inactive, and its subtree is
    // skipped.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    // Added before the children are visited, which puts parents first in both loops of
    // `RefreshActivation`.
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActivation(affected);
}

} // namespace Vantel
