/*
 * Lists the settings under the names by which reflection knows them. ParticleSystem names this
 * type as a base in its own description, so the same fields belong to a particle system as well.
 */
#include "engine/render/effects/ParticleSettings.h"

#include "engine/reflect/Type.h"

namespace Vantel {

// The strings are separate from the member names: a member can be renamed freely, while a changed
// string changes the field's name in the description.
void ParticleSettings::Describe(Type<ParticleSettings>& type) {
    type.Field("duration", &ParticleSettings::duration);
    type.Field("loop", &ParticleSettings::loop);
    type.Field("playOnEnable", &ParticleSettings::playOnEnable);
    type.Field("prewarm", &ParticleSettings::prewarm);
    type.Field("rate", &ParticleSettings::rate);
    type.Field("perMetre", &ParticleSettings::perMetre);
    type.Field("burst", &ParticleSettings::burst);
    type.Field("shape", &ParticleSettings::shape);
    type.Field("radius", &ParticleSettings::radius);
    type.Field("angle", &ParticleSettings::angle);
    type.Field("box", &ParticleSettings::box);
    type.Field("lifetime", &ParticleSettings::lifetime);
    type.Field("speed", &ParticleSettings::speed);
    type.Field("size", &ParticleSettings::size);
    type.Field("gravity", &ParticleSettings::gravity);
    type.Field("drag", &ParticleSettings::drag);
    type.Field("worldSpace", &ParticleSettings::worldSpace);
    // Either list may be empty; particles are then drawn white, or at their unchanged size.
    type.Field("colors", &ParticleSettings::colors);
    type.Field("sizes", &ParticleSettings::sizes);
    type.Field("stretch", &ParticleSettings::stretch);
}

} // namespace Vantel
