/*
 * Works out how far down an eye can look before the ground is sure to fill the view. Horizons
 * enter a shared list while enabled, and `SkyDownTo` asks each of them in turn. The highest answer
 * wins, since whatever lies below it is already hidden by that one ground.
 */
#include "shell/experience/Horizon.h"

#include <algorithm>
#include <vector>

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace Pelmar {
namespace {

std::vector<Handle<Horizon>>& Horizons() {
    static std::vector<Handle<Horizon>> horizons;
    return horizons;
}

} // namespace

void Horizon::Describe(Type<Horizon>& /*type*/) {}
VANTEL_TYPE(Horizon);

void Horizon::OnEnable() {
    Horizons().emplace_back(this);
}

void Horizon::OnDisable() {
    // Handles that have gone empty are swept out along with this one.
    std::erase_if(Horizons(), [this](const Handle<Horizon>& horizon) { return !horizon || horizon.Get() == this; });
}

float Horizon::SkyDownTo(Vec3 eye) {
    float lowest = -Pi / 2;
    for (const Handle<Horizon>& horizon : Horizons()) {
        if (horizon) lowest = std::max(lowest, horizon->HiddenBelow(eye));
    }
    return lowest;
}

float Horizon::HiddenBelow(Vec3 eye) const {
    const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetMesh()) return -Pi / 2;

    const auto [low, high] = renderer->GetMesh()->GetBounds().Transformed(GetTransform().WorldMatrix());

    // A look that falls by `a` meets the ground at height / tan(a) away; within the reach, whichever way it turns.
    const float height = eye.y - high.y;
    const Vec2 middle = (Vec2{low.x, low.z} + Vec2{high.x, high.z}) / 2.0f;
    // What is left of the reach towards the nearest edge. With a box of 200 by 300, an eye 40 from
    // the middle has 100 - 40 = 60 left; 20 above the top, that gives -atan2(20, 60), about -0.32.
    const float room = std::min(high.x - low.x, high.z - low.z) / 2 - glm::distance(Vec2{eye.x, eye.z}, middle);
    if (height <= 0 || room <= 0) return -Pi / 2;
    return -std::atan2(height, room);
}

} // namespace Pelmar
