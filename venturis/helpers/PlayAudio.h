/*
 * Offers audio playback as operations for bindings, with inline shortcuts that fill in the kind of
 * audio and two general methods that do the forwarding.
 */
#pragma once

#include "engine/scene/Component.h"
#include "media/twins/Audio.h"

namespace Pelmar::Venturis {

/// Passes bindings on to every audio service of the module, for templates, which cannot name one.
class PlayAudio final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<PlayAudio>& type);

    // Every shortcut for starting a sound comes through here, so a change to the forwarding
    // reaches all four kinds.
    void Play(Audio type, SFXType sfx) const;
    void Stop(Audio type, SFXType sfx) const;

    // Each pair below must name the same `Audio` kind, or the stop would ask for another sound
    // than the one started.
    void PlaySoundEffect(SFXType sfx) const { Play(Audio::SoundEffect, sfx); }
    void StopSoundEffect(SFXType sfx) const { Stop(Audio::SoundEffect, sfx); }
    void PlayMusic(SFXType sfx) const { Play(Audio::Music, sfx); }
    void StopMusic(SFXType sfx) const { Stop(Audio::Music, sfx); }
    void PlayBackground(SFXType sfx) const { Play(Audio::Background, sfx); }
    void StopBackground(SFXType sfx) const { Stop(Audio::Background, sfx); }
    void PlayVoiceOver(SFXType sfx) const { Play(Audio::VoiceOver, sfx); }
    void StopVoiceOver(SFXType sfx) const { Stop(Audio::VoiceOver, sfx); }

    void StopAll() const;
    void PauseAll() const;
    void ResumeAll() const;
};

} // namespace Pelmar::Venturis
