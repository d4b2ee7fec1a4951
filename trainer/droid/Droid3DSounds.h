#pragma once

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "trainer/droid/DroidIndicators.h"
#include "trainer/player/Sides.h"

namespace Vantel {
class AudioClip;
class AudioSource;
} // namespace Vantel

namespace KavrenTrainer {

/// The droid's warnings, played at the player's left or right ear wherever the droid is.
class Droid3DSounds final : public Vantel::Component {
public:
    enum class SOUNDS { INDICATOR, SHOT_INDICATOR };

    static void Describe(Vantel::Type<Droid3DSounds>& type);

    /// An announcement is also higher on the right, so that it can be told through one loudspeaker.
    void PlaySound(SOUNDS sound, SHOT_POSITION position);

private:
    Vantel::Handle<Vantel::AudioSource> LeftIndicatorSource;
    Vantel::Handle<Vantel::AudioSource> RightIndicatorSource;
    Vantel::Shared<Vantel::AudioClip> IndicatorSound;
    Vantel::Shared<Vantel::AudioClip> ShotIndicatorSound;
};

} // namespace KavrenTrainer
