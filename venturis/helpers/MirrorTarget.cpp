/*
 * Moves its object to a goal taken from another transform. `Sync` only works out the goal and
 * stores it in `_position` and `_rotation`; the routine `Following` applies it once a frame for as
 * long as the component is enabled. Between two calls of `Sync` the object therefore keeps to the
 * last goal, even if the source has moved on.
 */
#include "venturis/helpers/MirrorTarget.h"

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"
#include "venturis/helpers/RoundOff.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

constexpr int StableDecimals = 3;

// Searches depth first, a child before its own descendants and those before the next sibling;
// `parent` itself is not tested.
const SceneObject* FindTaggedBelow(const SceneObject& parent, const std::string& tag) {
    for (const auto& child : parent.ChildObjects()) {
        if (child->Tag() == tag) return child.get();
        if (const SceneObject* found = FindTaggedBelow(*child, tag)) return found;
    }
    return nullptr;
}

} // namespace

void MirrorTarget::VectorBool::Describe(Type<VectorBool>& type) {
    type.Field("X", &VectorBool::X);
    type.Field("Y", &VectorBool::Y);
    type.Field("Z", &VectorBool::Z);
}

void MirrorTarget::ChildSync::Describe(Type<ChildSync>& type) {
    type.Field("Enable", &ChildSync::Enable);
    type.Field("Tag", &ChildSync::Tag);
}

void MirrorTarget::Interpolation::Describe(Type<Interpolation>& type) {
    type.Field("Enable", &Interpolation::Enable);
    type.Field("Speed", &Interpolation::Speed);
}

void MirrorTarget::Describe(Type<MirrorTarget>& type) {
    type.Field("Target", &MirrorTarget::Target);
    type.Field("SyncOn", &MirrorTarget::SyncOn);
    type.Field("Position", &MirrorTarget::Position);
    type.Field("Rotation", &MirrorTarget::Rotation);
    type.Field("Stabilize", &MirrorTarget::Stabilize);
    type.Field("ChildOverride", &MirrorTarget::ChildOverride);
    type.Field("Interpolate", &MirrorTarget::Interpolate);
    type.Operation("Sync", &MirrorTarget::Sync);
}

void MirrorTarget::OnEnable() {
    // Taken before the routine starts, so that its first pass already finds the new goal.
    if (SyncOn == SyncMethod::OnEnabling) Sync();
    _following = StartRoutine(Following());
}

void MirrorTarget::OnStart() {
    if (SyncOn == SyncMethod::AtStart) Sync();
}

void MirrorTarget::OnStep() {
    if (SyncOn == SyncMethod::EveryFrame) Sync();
}

void MirrorTarget::Sync() {
    // Goals taken earlier survive an emptied target, and the routine goes on applying them.
    if (!Target) return;
    _progress = 0;
    const Transform& source = Source();
    _rotation = Goal(Rotation, GetTransform().EulerAngles(), source.EulerAngles());
    _position = Goal(Position, GetTransform().Position(), source.Position());
}

const Transform& MirrorTarget::Source() const {
    const SceneObject* child = ChildOverride.Enable ? FindTaggedBelow(Target->Object(), ChildOverride.Tag) : nullptr;
    return child ? child->GetTransform() : *Target;
}

// With no axis chosen there is no goal, and the routine leaves that property alone. An axis left
// out is held at the object's own value of this moment: X alone, with own (1, 2, 3) and source (9,
// 8, 7), gives (9, 2, 3).
std::optional<Vec3> MirrorTarget::Goal(VectorBool axes, Vec3 own, Vec3 source) const {
    if (!axes.X && !axes.Y && !axes.Z) return {};
    const auto copy = [this](float value) { return Stabilize ? RoundOff(value, StableDecimals) : value; };
    return Vec3{axes.X ? copy(source.x) : own.x, axes.Y ? copy(source.y) : own.y, axes.Z ? copy(source.z) : own.z};
}

Routine MirrorTarget::Following() {
    while (true) {
        // The weight grows while each blend starts from the present place: at a speed of 0.1, the
        // gap left is 0.9, then 0.72, then 0.504 of the first.
        if (Interpolate.Enable) _progress += Interpolate.Speed;
        const float blend = Interpolate.Enable ? _progress : 1;
        Transform& own = GetTransform();
        if (_position) own.SetPosition(Lerp(own.Position(), *_position, blend));
        if (_rotation) own.SetEulerAngles(Lerp(own.EulerAngles(), *_rotation, blend));
        co_await NextFrame{};
    }
}

VANTEL_TYPE(MirrorTarget);

} // namespace Pelmar::Venturis
