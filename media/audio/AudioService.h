#pragma once

#include "engine/animation/Curve.h"
#include "media/audio/SFX.h"
#include "media/audio/SoundPlayer.h"
#include "media/audio/SpeakerChannel.h"

namespace Vantel {
class MixerGroup;
}

namespace Pelmar::Services {

/// A row of the sound table.
struct AudioFile {
    static void Describe(Vantel::Type<AudioFile>& type);

    Vantel::Shared<Vantel::AudioClip> Clip;
    Pelmar::SFX SFX = SFX::None;
    float Volume = 1;
    SFXType Type = SFXType::SoundEffect;
    SFXChannel Channel = SFXChannel::App;
    SpeakerChannel Speaker = SpeakerChannel::Stereo;
};

/// Plays the sounds of its table by id, and bare clips. A sound's kind decides whether it loops and how it fades.
///
/// An id means the first row of the table that has it. Only `StopChannel` and `IsPlaying(clip)` reach bare clips.
class AudioService final : public Common::SoundPlayer<HostCopy, AudioFile> {
public:
    using AudioFile = Services::AudioFile;
    using SpeakerChannel = Services::SpeakerChannel;

    /// How sounds of a kind are played. It is its place in the list, and not `Type`, that says of which.
    struct SFXTypeDescriptor {
        static void Describe(Vantel::Type<SFXTypeDescriptor>& type);

        SFXType Type = SFXType::SoundEffect;
        bool Loop = false;
        bool Background = false;
        /// Factors of the volume, over the share of `FadeTime` that has passed.
        Vantel::Curve FadeInCurve = Vantel::Curve::Linear(0, 0, 1, 1);
        Vantel::Curve FadeOutCurve = Vantel::Curve::Linear(0, 1, 1, 0);
        float FadeTime = 0;
    };

    static void Describe(Vantel::Type<AudioService>& type);

    /// Both give nothing, and play nothing, without a row, a clip or a descriptor.
    Vantel::Handle<Vantel::AudioSource> Play(SFX media);
    Vantel::Handle<Vantel::AudioSource> Play(Vantel::Shared<Vantel::AudioClip> clip, SFXType type, SFXChannel channel,
                                             float volume = 1);

    /// A stopped sound no longer counts as playing while it fades. Nothing is stopped while the object is inactive.
    void Stop(SFX media);
    void Pause(SFX media);
    void Resume(SFX media);

    void StopChannel(SFXChannel channel);
    void PauseChannel(SFXChannel channel);
    void ResumeChannel(SFXChannel channel);

    /// Table rows fade out as `Stop` has them; bare clips stop at once.
    void StopAll();
    void PauseAll();
    void ResumeAll();

    bool IsPlaying(SFX media) const;
    bool IsPlaying(const Vantel::Shared<Vantel::AudioClip>& clip) const;

    void Mute(bool mute) { SetListening(!mute); }

private:
    void Cleanup() override { StopAll(); }

    Row RowOf(SFX media) const;
    std::vector<Row> PlayingOn(SFXChannel channel) const;
    const SFXTypeDescriptor* DescriptorOf(SFXType type) const;
    Source PlayRow(const Row& row);
    void StopRow(const Row& row);
    static Vantel::Routine Fading(Source source, float volume, float fadeTime, Vantel::Curve curve);
    static Vantel::Routine FadingOut(Source source, float volume, SFXTypeDescriptor descriptor);

    Vantel::Shared<Vantel::MixerGroup> _mixerGroup;
    std::vector<SFXTypeDescriptor> _sfxTypeDescriptors;
};

} // namespace Pelmar::Services
