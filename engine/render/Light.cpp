/*
 * Reduces a set of lights to the fixed-size lighting of one view. Directional lights write
 * straight into the result, while point lights are first ranked by their weight at the eye and
 * then fill the lamp slots until these run out.
 */
#include "engine/render/Light.h"

#include <map>

#include "engine/reflect/Type.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"

namespace Vantel {
namespace {

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::_kind);
    type.Field("color", &Light::_color);
    type.Field("intensity", &Light::_intensity);
    type.Field("range", &Light::_range);
    type.Field("sky", &Light::_sky);
    type.Field("ground", &Light::_ground);
}
VANTEL_TYPE(Light);

void Light::OnEnable() {
    RenderSystem::Get().Add(*this);
}

void Light::OnDisable() {
    RenderSystem::Get().Remove(*this);
}

Lighting Light::Combine(std::span<const Light* const> lights, Vec3 eye) {
    Lighting lighting;
    // Sorted by falling weight; a multimap, so that lamps of equal weight do not displace each
    // other.
    std::multimap<float, const Light*, std::greater<>> lamps;
    for (const Light* light : lights) {
        if (light->_kind == LightKind::Directional) {
            // Negated to point towards the light. Each directional light overwrites the one
            // before, so the last in the span wins.
            lighting.toKey = -light->GetTransform().Forward();
            lighting.key = Rgb(light->_color) * light->_intensity;
            lighting.sky = Rgb(light->_sky);
            lighting.ground = Rgb(light->_ground);
        } else if (light->_range > 0) {
            const float distance = glm::distance(eye, light->GetTransform().Position());
            // The 1 keeps the weight finite at the eye itself. Intensity 2, range 5 and distance 4
            // give 2.
            const float weight = light->_intensity * light->_range / (1 + distance);
            if (weight > 0) lamps.emplace(weight, light);
        }
    }
    for (const auto& [weight, lamp] : lamps) {
        if (lighting.lampCount == Lighting::MaxLamps) break;
        lighting.lampPlaces[lighting.lampCount] = {lamp->GetTransform().Position(), lamp->_range};
        lighting.lampColors[lighting.lampCount++] = Rgb(lamp->_color) * lamp->_intensity;
    }
    return lighting;
}

} // namespace Vantel
