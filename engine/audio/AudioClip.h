#pragma once

#include <span>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioSamples.h"

namespace Vantel {

/// A sound, held whole in memory. Its samples can be read and written; a source that plays it goes on with the new.
class AudioClip final : public Asset {
public:
    AudioClip();
    /// Both throw for a channel count or a frequency that no sound has. The second makes silence.
    AudioClip(std::string name, AudioSamples samples);
    AudioClip(std::string name, std::size_t frames, int channels, int frequency);

    /// Empty when `DecodeAudio` can make nothing of the file. Safe on any thread.
    static Shared<AudioClip> Decode(ByteView file, std::string name = {});

    /// The payload is a sound file.
    void Load(AssetContent content, ReadContext& context) override;

    /// In seconds.
    float Length() const { return static_cast<float>(_samples->Seconds()); }
    std::size_t Frames() const { return _samples->Frames(); }
    int Channels() const { return _samples->channels; }
    int Frequency() const { return _samples->frequency; }

    /// Both copy interleaved samples, and answer false, having copied nothing, when they would pass the clip's end.
    bool ReadSamples(std::span<float> values, std::size_t firstFrame = 0) const;
    bool WriteSamples(std::span<const float> values, std::size_t firstFrame = 0);

    /// These never change: a write replaces them.
    const std::shared_ptr<const AudioSamples>& Samples() const { return _samples; }

private:
    bool Holds(std::size_t count, std::size_t firstFrame) const;

    std::shared_ptr<const AudioSamples> _samples;
};

} // namespace Vantel
