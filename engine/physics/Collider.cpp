#include "engine/physics/Collider.h"

#include "engine/physics/ColliderSet.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"

namespace Vantel {

VANTEL_TYPE(BoxCollider);
VANTEL_TYPE(SphereCollider);
VANTEL_TYPE(CapsuleCollider);

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::_center);
    type.Field("solid", &Collider::_solid);
    type.Event("OnEnter", &Collider::OnEnter);
}

void Collider::OnEnable() {
    Engine::Get<ColliderSet>().enabled.emplace_back(this);
}
void Collider::OnDisable() {
    std::erase(Engine::Get<ColliderSet>().enabled, Handle{this});
}

Shape Collider::WorldShape() const {
    Shape shape{GetTransform().ToWorld(_center), GetTransform().Rotation()};
    Measure(shape, glm::abs(GetTransform().WorldScale()));
    return shape;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::_size);
}

void BoxCollider::Measure(Shape& shape, Vec3 scale) const {
    shape.extents = glm::abs(_size) * scale / 2.0f;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius);
}

void SphereCollider::Measure(Shape& shape, Vec3 scale) const {
    shape.radius = _radius * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius);
    type.Field("height", &CapsuleCollider::_height);
}

void CapsuleCollider::Measure(Shape& shape, Vec3 scale) const {
    shape.radius = _radius * std::max(scale.x, scale.z);
    shape.extents.y = std::max(_height * scale.y / 2 - shape.radius, 0.0f);
}

} // namespace Vantel
