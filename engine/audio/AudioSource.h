#pragma once

#include "engine/animation/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/SpectrumWindow.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Vantel {

class SpectrumAnalyser;
struct Voice;

/// How a placed sound grows fainter from the least distance to the greatest: by half for each doubling, evenly to
/// silence, or along a curve over the share of the greatest distance.
enum class Rolloff { Logarithmic, Linear, Custom };

/// Plays its clip, and any number of one-shots over it. Playback follows the unscaled clock, and is the same with or
/// without a device or a listener. Disabling it stops everything, and while it is disabled nothing starts.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    AudioSource();
    ~AudioSource() override;

    const Shared<AudioClip>& Clip() const { return _clip; }
    /// Stops the clip that it had.
    void SetClip(Shared<AudioClip> clip);

    /// Starts the clip from its beginning or, after a `SetTime`, from there. Does nothing without a clip.
    void Play();
    /// Plays a clip once, beside all else. Does nothing for an empty one.
    void PlayOneShot(Shared<AudioClip> clip);
    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();
    /// Whether the clip or a one-shot is running.
    bool IsPlaying() const;
    /// Whether one of them waits to be resumed.
    bool IsPaused() const;

    /// Seconds into the clip; 0 once it has ended or been stopped.
    float Time() const;
    void SetTime(float seconds);

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return Clamp01(_volume); }
    void SetVolume(float volume) { _volume = volume; }
    /// The speed of playback.
    float Pitch() const { return _pitch > MinPitch ? std::min(_pitch, MaxPitch) : MinPitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    const Shared<MixerGroup>& Group() const { return _group; }
    void SetGroup(Shared<MixerGroup> group) { _group = std::move(group); }

    /// From 0, for a sound without a place, to 1, for one that comes from this object.
    float SpatialBlend() const { return Clamp01(_spatialBlend); }
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    /// The angle that a placed sound fills: 0 is a point, 360 all round.
    float Spread() const { return Clamp(_spread, 0.0f, 360.0f); }
    void SetSpread(float degrees) { _spread = degrees; }
    Rolloff RolloffMode() const { return _rolloff; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }

    /// Fills `bands` with the strengths of what it plays now, at its volume, from 0 to half the clip's frequency.
    void ReadSpectrum(std::span<float> bands, int channel = 0, SpectrumWindow window = SpectrumWindow::BlackmanHarris);

private:
    friend class AudioSystem;

    static constexpr float MinPitch = 0.01f;
    static constexpr float MaxPitch = 8;

    struct Playback {
        Shared<AudioClip> clip;
        bool oneShot = false;
        double position = 0;
        bool paused = false;
        std::uint64_t voice = 0; ///< 0 until it is first heard, and again after every break.
        std::weak_ptr<const AudioSamples> heard;
    };

    void OnEnable() override;
    void OnDisable() override;
    void StopClip();
    bool Loops(const Playback& playback) const { return _loop && !playback.oneShot; }
    void Advance(double seconds);
    void AddVoices(const Transform& listener, float listenerVolume, std::vector<Voice>& voices) const;
    float GainAt(float distance) const;

    Shared<AudioClip> _clip;
    Shared<MixerGroup> _group;
    bool _playOnEnable = false;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 0;
    float _spread = 0;
    Rolloff _rolloff = Rolloff::Logarithmic;
    Curve _rolloffCurve = Curve::Linear(0, 1, 1, 0);
    float _minDistance = 1;
    float _maxDistance = 500;

    std::vector<Playback> _playbacks; ///< At most one is not a one-shot.
    double _startAt = 0;
    std::unique_ptr<SpectrumAnalyser> _analyser;
};

} // namespace Vantel
