/*
 * Sets one timer at creation, for the system's duration plus its particles' start lifetime, and
 * destroys the object when it fires; without a particle system nothing is scheduled.
 */
#include "ui/scene/ParticleSystemSelfDestroy.h"

#include "engine/reflect/Type.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Pelmar::Utils {

void ParticleSystemSelfDestroy::OnCreate() {
    const auto particles = GetComponent<Vantel::ParticleSystem>();
    if (particles) CallAfter(particles->Duration() + particles->StartLifetime(), [this] { Object().Destroy(); });
}

VANTEL_TYPE(ParticleSystemSelfDestroy);

} // namespace Pelmar::Utils
