#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace Vantel {

/// A volume that rays hit. A solid one stops a `CapsuleMover`; any other only senses it. There are no rigid bodies.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// Raised in a fixed step when a mover has come into this volume or up against it, with that mover.
    Event<Handle<Collider>> OnEnter;

    bool IsSolid() const { return _solid; }
    void SetSolid(bool solid) { _solid = solid; }

    Shape WorldShape() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sets the extents and the radius for a transform of that scale.
    virtual void Measure(Shape& shape, Vec3 scale) const = 0;

    Vec3 _center;
    bool _solid = true;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    Vec3 _size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    float _radius = 0.5f;
};

/// Stands along its y axis. The height includes the caps.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    void Measure(Shape& shape, Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
};

} // namespace Vantel
