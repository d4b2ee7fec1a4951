#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class AudioClip;
class AudioSource;
} // namespace Vantel

namespace KavrenTrainer {

class ThemeController;

/// The sounds of one side's blade.
class GlimBladeSounds final : public Vantel::Component {
public:
    enum ClipId { SABER_DEFLECT, SABER_EXTEND, SABER_RETRACT };

    static void Describe(Vantel::Type<GlimBladeSounds>& type);

    Vantel::Shared<Vantel::AudioClip> hum;
    Vantel::Shared<Vantel::AudioClip> swingHum;

    /// Cuts off the last one. An unknown id plays that one again.
    void PlayClip(int clipId);

private:
    std::vector<Vantel::Shared<Vantel::AudioClip>> deflects;
    Vantel::Shared<Vantel::AudioClip> extend;
    Vantel::Shared<Vantel::AudioClip> retract;
    Vantel::Handle<Vantel::AudioSource> oneOffSource;
};

/// Says which side's sounds the blade makes.
class SoundManager final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<SoundManager>& type);

    /// Empty while no side is chosen.
    Vantel::Handle<GlimBladeSounds> glimbladeSounds() const;

private:
    Vantel::Handle<ThemeController> themeController;
    Vantel::Handle<GlimBladeSounds> kavrenSounds;
    Vantel::Handle<GlimBladeSounds> dravikSounds;
};

} // namespace KavrenTrainer
