#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class AudioClip;
}

namespace KavrenTrainer {

/// The sounds that come from the droid itself, by which a player who cannot see it may find it.
class DroidSounds final : public Vantel::Component {
public:
    enum ClipId { DROID_MOVE, DROID_FIRE, DROID_WARMUP };

    static void Describe(Vantel::Type<DroidSounds>& type);

    /// The warm-up is silent here: the side speakers sound it.
    void PlayClip(int clipId);

private:
    Vantel::Shared<Vantel::AudioClip> movement1;
    Vantel::Shared<Vantel::AudioClip> fire;
};

} // namespace KavrenTrainer
