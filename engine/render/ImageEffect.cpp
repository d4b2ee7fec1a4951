/*
 * Gathers a camera's active image effects by casting each component of its object, so the chain
 * follows component order and other kinds drop out.
 */
#include "engine/render/ImageEffect.h"

#include "engine/render/Camera.h"

namespace Vantel {

std::vector<Handle<ImageEffect>> ImageEffect::ActiveOn(const Camera& camera) {
    std::vector<Handle<ImageEffect>> effects;
    for (const auto& component : camera.Object().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (effect && component->IsActiveAndEnabled()) effects.emplace_back(effect);
    }
    return effects;
}

} // namespace Vantel
