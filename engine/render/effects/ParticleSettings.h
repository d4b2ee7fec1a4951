#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Described.h"

namespace Vantel {

/// Where particles appear, and which way they fly. `Sphere`: within the radius, outwards. `Cone`: on a disc, along +z
/// within the angle. `Circle`: on a ring in the xy plane, outwards. `Box`: within the box, along +z within the angle.
enum class EmitterShape { Sphere, Cone, Circle, Box };

/// What a particle system emits. A `Vec2` is a range from which each particle draws its own value.
struct ParticleSettings {
    static void Describe(Type<ParticleSettings>& type);

    float duration = 1;
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false; ///< Starts as if it had been running for a lifetime.

    float rate = 0;     ///< A second.
    float perMetre = 0; ///< As the object moves: a trail.
    int burst = 0;      ///< At the start of each run.

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.1f};
    Vec3 gravity;
    float drag = 0;
    bool worldSpace = false; ///< Particles stay behind when the object moves.

    // Evenly spaced over a particle's life.
    std::vector<Color> colors{Color::White, Color::White.WithAlpha(0)};
    std::vector<float> sizes{1};
    float stretch = 0; ///< Draws it as a streak of the way that it flies in this many seconds.
};

} // namespace Vantel
