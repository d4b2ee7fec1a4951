/*
 * Position, rotation and scale are stored relative to the parent, and world values are worked out
 * by walking up the hierarchy on each call. ParentPointer ends these walks below the scene's root.
 * World setters convert into the parent's space and go through the local setters, which call Touch
 * only when the stored value changes. SetParent and SetSiblingIndex both move an object by
 * detaching it and adding it again.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

// Dividing by a scale of 0 would bring in infinities or NaN, so that axis gives 0: {6, 4, 2} by
// {2, 0, 1} is {3, 0, 2}.
Vec3 DivideOrZero(Vec3 vector, Vec3 by) {
    for (int i = 0; i < 3; ++i) vector[i] = by[i] == 0 ? 0 : vector[i] / by[i];
    return vector;
}

} // namespace

VANTEL_TYPE(Transform);

void Transform::Describe(Type<Transform>& type) {
    type.Property("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("rotation", &Transform::AuthoredAngles, &Transform::SetAuthoredAngles);
    type.Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) Object().Touch();
}

void Transform::SetLocalRotation(Quat rotation) {
    // ToLocal and SetRotation undo a rotation by its conjugate, which is the inverse only at unit
    // length.
    rotation = glm::normalize(rotation);
    if (std::exchange(_rotation, rotation) != rotation) Object().Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) Object().Touch();
}

void Transform::SetAuthoredAngles(Vec3 angles) {
    _authoredAngles = angles;
    SetLocalEulerAngles(angles);
}

Vec3 Transform::AuthoredAngles() const {
    // The authored angles hold only while they still produce the current rotation; after a change
    // by SetLocalRotation, angles are derived from the quaternion instead. The comparison is
    // exact, so the same normalization as in SetLocalRotation is needed.
    return glm::normalize(FromEuler(_authoredAngles)) == _rotation ? _authoredAngles : LocalEulerAngles();
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentPointer();
    return parent ? parent->ToWorld(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* parent = ParentPointer();
    // Under an unturned top-level parent at x = 10 with scale 2, world x = 14 becomes local x = 2.
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentPointer();
    return parent ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* parent = ParentPointer();
    // Rotation puts the parent on the left of the product, so its inverse has to be applied from
    // the left as well.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentPointer();
    return parent ? parent->WorldScale() * _scale : _scale;
}

Mat4 Transform::WorldMatrix() const {
    const Transform* parent = ParentPointer();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    // Scale comes first, then the turn, then the shift: x = 3 with scale 2, no turn and position
    // 10 gives 16. ToLocal undoes these in the opposite order. LocalPosition is called instead of
    // reading _position because a derived transform may override it.
    const Vec3 inParent = LocalPosition() + _rotation * (_scale * localPoint);
    const Transform* parent = ParentPointer();
    return parent ? parent->ToWorld(inParent) : inParent;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Transform* parent = ParentPointer();
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(_rotation) * (inParent - LocalPosition()), _scale);
}

// A parent that has no parent itself is a root and counts as none, so a root's own placement does
// not enter into world values.
const Transform* Transform::ParentPointer() const {
    const SceneObject* parent = Object()._parent;
    return parent && parent->_parent ? &parent->GetTransform() : nullptr;
}

Handle<Transform> Transform::Parent() const {
    return const_cast<Transform*>(ParentPointer());
}

void Transform::SetParent(const Handle<Transform>& parent, Keep keep) {
    // IsBelow holds for the transform itself, so this also refuses making it its own parent. The
    // test comes before any change, and a throw leaves the hierarchy as it was.
    if (parent && parent->IsBelow(*this)) throw std::invalid_argument{"[" + Name() + "] cannot be put below itself."};
    if (parent == Parent()) return;

    // Without a parent the climb starts at this object and ends at the root above it, which keeps
    // the object in its scene.
    SceneObject* under = parent ? &parent->Object() : &Object();
    while (!parent && under->_parent) under = under->_parent;

    // These depend on the current parents, so they must be read before the object is detached.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    under->AddChild(Object().Detach());
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 is stored as 3.
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    // Comes last, so that whatever it sets off finds the new parent and placement.
    Object().RefreshActivation();
}

bool Transform::IsBelow(const Transform& ancestor) const {
    const Transform* parent = ParentPointer();
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

int Transform::ChildCount() const {
    return static_cast<int>(Object()._children.size());
}

Handle<Transform> Transform::Child(int index) const {
    return &Object()._children.at(index)->GetTransform();
}

std::vector<Handle<Transform>> Transform::Children() const {
    std::vector<Handle<Transform>> children;
    for (const auto& child : Object()._children) children.emplace_back(&child->GetTransform());
    return children;
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const SceneObject* object = &Object();
    for (const std::string& name : Strings::Split(path, '/')) {
        const auto& children = object->_children;
        // Only direct children are looked at, and the first of equal names is final: with two
        // Panels, a Title that lies only in the second is not found.
        const auto child =
            std::find_if(children.begin(), children.end(), [&](const auto& each) { return each->_name == name; });
        if (child == children.end()) return {};
        object = child->get();
    }
    return &object->GetTransform();
}

void Transform::SetSiblingIndex(int index) {
    SceneObject* parent = Object()._parent;
    if (!parent) return;
    parent->AddChild(Object().Detach());
    auto& siblings = parent->_children;
    // The object is last after being added again, and the rotation brings it to the index while
    // the rest keep their order. Moving A to 1 in [A, B, C] gives [B, C, A] and then [B, A, C].
    std::rotate(siblings.begin() + Clamp<int>(index, 0, static_cast<int>(siblings.size()) - 1), siblings.end() - 1,
                siblings.end());
}

} // namespace Vantel
