#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "trainer/theme/Theme.h"

namespace Vantel {
class ParticleSystem;
}

namespace KavrenTrainer {

/// The sparks of a block: some of the droid's colour and some of the blade's.
class Sparks final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Sparks>& type);

    /// `side` is `KAVREN` or `DRAVIK`.
    void UseSide(THEME side);
    void ShowSparks(Vantel::Vec3 coords);

private:
    Vantel::Handle<Vantel::ParticleSystem> droidSparks;
    Vantel::Handle<Vantel::ParticleSystem> kavrenSparks;
    Vantel::Handle<Vantel::ParticleSystem> dravikSparks;
    Vantel::Handle<Vantel::ParticleSystem> currentUserSparks;
};

} // namespace KavrenTrainer
