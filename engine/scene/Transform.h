#pragma once

#include "engine/math/Matrix.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// What stays as it is when an object gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in the hierarchy and in space. World values are worked out when they are asked for.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    /// Virtual for a transform that derives its position from something else, as a rectangle does from its anchors.
    virtual Vec3 LocalPosition() const { return _position; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return Vantel::EulerAngles(_rotation); }
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(FromEuler(angles)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return Vantel::EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 angles) { SetRotation(FromEuler(angles)); }
    /// The product of the scales up the hierarchy, which is exact unless a turn lies under an uneven one.
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    Mat4 LocalMatrix() const { return Compose(LocalPosition(), _rotation, _scale); }
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// Zero along an axis of scale 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Empty for a top-level object.
    Handle<Transform> Parent() const;
    /// An empty parent puts it at the top level of its scene. Throws when `parent` lies below this transform.
    void SetParent(const Handle<Transform>& parent, Keep keep = Keep::WorldPlacement);
    /// True for itself too.
    bool IsBelow(const Transform& ancestor) const;

    int ChildCount() const;
    /// Throws for a bad index.
    Handle<Transform> Child(int index) const;
    /// A snapshot.
    std::vector<Handle<Transform>> Children() const;
    /// Follows a path of child names, "Panel/Title"; empty when it leads nowhere.
    Handle<Transform> Find(std::string_view path) const;

    /// Clamps the index.
    void SetSiblingIndex(int index);

private:
    const Transform* ParentPointer() const;
    void SetAuthoredAngles(Vec3 angles);
    Vec3 AuthoredAngles() const;

    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1};
    Vec3 _authoredAngles; ///< As data or a clip last gave them, so that a clip can drive one angle past 90 degrees.
};

} // namespace Vantel
