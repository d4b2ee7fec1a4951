#include "engine/physics/CapsuleMover.h"

#include "engine/physics/ColliderSet.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"
#include "engine/scene/Transform.h"

namespace Vantel {
namespace {

constexpr int MaxSteps = 256;
/// A second pass settles a corner, where leaving one wall leads into another.
constexpr int PushPasses = 2;
/// How near counts as touching, as a share of the mover's radius. A mover comes to rest on a solid, not in it.
constexpr float Skin = 0.02f;

struct Contact {
    Vec3 normal;
    float gap;
};

std::optional<Contact> FindContact(const Shape& capsule, const Shape& other) {
    const float skin = capsule.radius * Skin;
    if (other.Distance(capsule.center) > capsule.Reach() + skin) return {};
    const Vec3 half = capsule.rotation * capsule.extents;
    const Vec3 nearest = other.NearestOn(capsule.center - half, capsule.center + half);
    const float gap = other.Distance(nearest) - capsule.radius;
    return gap <= skin ? std::optional{Contact{other.Normal(nearest), gap}} : std::nullopt;
}

} // namespace

VANTEL_TYPE(CapsuleMover);

void CapsuleMover::Move(Vec3 motion) {
    const int steps = Clamp(CeilToInt(glm::length(motion) / (WorldShape().radius / 2)), 1, MaxSteps);
    for (int step = 0; step < steps; ++step) {
        GetTransform().SetPosition(GetTransform().Position() + motion / static_cast<float>(steps));
        for (int pass = 0; pass < PushPasses; ++pass) PushOutOfSolids();
    }
}

void CapsuleMover::PushOutOfSolids() {
    Shape own = WorldShape();
    for (const Handle<Collider>& other : Engine::Get<ColliderSet>().enabled) {
        if (other.Get() == this || !other->IsSolid()) continue;
        const std::optional<Contact> contact = FindContact(own, other->WorldShape());
        if (!contact || contact->gap >= 0) continue;
        GetTransform().SetPosition(GetTransform().Position() - contact->normal * contact->gap);
        own = WorldShape();
    }
}

void CapsuleMover::ReportEntries() {
    const Shape own = WorldShape();
    const std::vector<Handle<Collider>> before = std::exchange(_touching, {});
    for (const Handle<Collider>& other : Engine::Get<ColliderSet>().enabled) {
        if (other.Get() != this && FindContact(own, other->WorldShape())) _touching.push_back(other);
    }
    for (const Handle<Collider>& other : _touching) {
        if (std::find(before.begin(), before.end(), other) == before.end())
            Contain([&] { other->OnEnter.Raise(this); });
    }
}

void ColliderSet::Run(Phase phase) {
    if (phase != Phase::Physics) return;
    for (const Handle<Collider>& collider : std::vector{enabled}) {
        if (const Handle<CapsuleMover> mover = collider.As<CapsuleMover>()) mover->ReportEntries();
    }
}

} // namespace Vantel
