#include "engine/physics/Raycast.h"

#include "engine/physics/ColliderSet.h"
#include "engine/runtime/Engine.h"

namespace Vantel {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (const Handle<Collider>& collider : Engine::Get<ColliderSet>().enabled) {
        if (!layers.Has(collider->Object().GetLayer())) continue;
        const std::optional<float> distance = collider->WorldShape().Entry(ray);
        if (!distance || *distance > maxDistance) continue;
        nearest = {collider, ray.At(*distance), *distance};
        maxDistance = *distance;
    }
    return nearest;
}

} // namespace Vantel
