#pragma once

#include "core/twins/Service.h"
#include "media/audio/SoundPlayer.h"
#include "media/twins/Audio.h"

namespace Pelmar::Venturis {

/// A row of the sound table.
struct AudioFile {
    static void Describe(Vantel::Type<AudioFile>& type);

    Vantel::Shared<Vantel::AudioClip> Clip;
    SFXType SFX = SFXType::None;
    Audio Type = Audio::SoundEffect;
    float Volume = 1;
};

/// Unlike the host's, it has no fades, channels or speakers, names a row by both kind and id, and reaches bare clips
/// with all that it does to every sound. It logs nothing: without a row or a clip, nothing happens.
class AudioService final : public Common::SoundPlayer<VenturisCopy, AudioFile> {
public:
    using AudioFile = Venturis::AudioFile;

    static void Describe(Vantel::Type<AudioService>& type);

    void Play(Audio type, SoundId media);
    Vantel::Handle<Vantel::AudioSource> Play(Vantel::Shared<Vantel::AudioClip> clip, Audio type);
    /// `delay` is in seconds of scaled time.
    void Play(Vantel::Shared<Vantel::AudioClip> clip, float delay, Audio type);

    void Stop(Audio type, SoundId media) { StopRow(RowOf(type, media)); }
    void Stop(const Vantel::Shared<Vantel::AudioClip>& clip);
    void Pause(Audio type, SoundId media) { SetPaused(RowOf(type, media), true); }
    void Resume(Audio type, SoundId media) { SetPaused(RowOf(type, media), false); }

    void StopAll();
    void PauseAll();
    void ResumeAll();

    /// This player keeps no time.
    int CurrentTime() const { return 0; }
    void EnableListener(bool enable) { SetListening(enable); }

private:
    void Cleanup() override { StopAll(); }

    Row RowOf(Audio type, SoundId media) const;
    Source PlayRow(const Row& row);
    void StopRow(const Row& row);
    Vantel::Routine PlayingAfter(Vantel::Shared<Vantel::AudioClip> clip, float delay, Audio type);

    // For bindings, which name one enumeration.
    void PlayById(Audio type, SFXType media) { Play(type, media); }
    void StopById(Audio type, SFXType media) { Stop(type, media); }
};

} // namespace Pelmar::Venturis
