/*
 * Holds a sound as a shared block of samples that is replaced whole and not changed in place. The
 * constructors all end in the one that tests and trims the samples, and decoded files pass through
 * it too. Whoever took `Samples` before a write keeps the old block.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioDecoder.h"
#include "engine/reflect/Type.h"

namespace Vantel {

AudioClip::AudioClip() : AudioClip({}, AudioSamples{}) {}

AudioClip::AudioClip(std::string name, AudioSamples samples) {
    if (samples.channels < 1 || samples.channels > AudioSamples::MaxChannels || samples.frequency < 1) {
        throw std::invalid_argument("A clip needs 1 to 8 channels and a frequency above 0");
    }
    SetName(std::move(name));
    // Drops values that do not fill a last frame: 7 in stereo become 6.
    samples.values.resize(samples.Frames() * samples.channels);
    _samples = std::make_shared<const AudioSamples>(std::move(samples));
}

// A negative channel count would turn into a huge size; as 0 it makes an empty vector, and the
// other constructor refuses it.
AudioClip::AudioClip(std::string name, std::size_t frames, int channels, int frequency)
    : AudioClip(std::move(name), {channels, frequency, std::vector<float>(frames * std::max(channels, 0))}) {}

Shared<AudioClip> AudioClip::Decode(ByteView file, std::string name) {
    std::optional<AudioSamples> samples = DecodeAudio(file);
    return samples ? MakeShared<AudioClip>(std::move(name), std::move(*samples)) : nullptr;
}

void AudioClip::Load(AssetContent content, ReadContext&) {
    const Shared<AudioClip> decoded = Decode(content.payload);
    if (!decoded) content.fields.Fail("not a sound that can be decoded");
    // Only the samples are taken over, so the clip keeps its name.
    _samples = decoded->_samples;
}

bool AudioClip::ReadSamples(std::span<float> values, std::size_t firstFrame) const {
    if (!Holds(values.size(), firstFrame)) return false;
    std::copy_n(_samples->values.data() + firstFrame * Channels(), values.size(), values.data());
    return true;
}

bool AudioClip::WriteSamples(std::span<const float> values, std::size_t firstFrame) {
    if (!Holds(values.size(), firstFrame)) return false;
    // Copies the whole clip however few values change, so one large write is cheaper than many
    // small ones.
    auto changed = std::make_shared<AudioSamples>(*_samples);
    std::copy(values.begin(), values.end(), changed->values.data() + firstFrame * Channels());
    _samples = std::move(changed);
    return true;
}

bool AudioClip::Holds(std::size_t count, std::size_t firstFrame) const {
    // The first test keeps the subtraction from wrapping below zero. Of 100 stereo frames, 20
    // values fit from frame 90 and 21 do not.
    return firstFrame <= Frames() && count <= (Frames() - firstFrame) * Channels();
}

VANTEL_TYPE(AudioClip);

} // namespace Vantel
