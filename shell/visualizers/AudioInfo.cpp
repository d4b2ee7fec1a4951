/*
 * Reads a source's spectrum into a buffer and looks values up by bin, frequency or range. Init
 * sizes the buffer and works out the width of a bin, so it comes before UpdateSpectrumSamples;
 * after Clear the lookups give 0.
 */
#include "shell/visualizers/AudioInfo.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

void AudioInfo::Describe(Type<AudioInfo>& type) {
    type.Field("sampleLength", &AudioInfo::sampleLength);
    type.Field("_audioSource", &AudioInfo::_audioSource);
    type.Field("_channel", &AudioInfo::_channel);
    type.Field("_FFTWindow", &AudioInfo::_fftWindow);
}

void AudioInfo::Init() {
    constexpr int MostBins = 8192;
    sampleLength = Clamp(sampleLength, 1, MostBins);
    _samples.assign(sampleLength, 0);
    // A spectrum reaches up to half the sampling rate: a clip at 48000 Hz gives 24000, and 512
    // bins of 46.875 Hz each.
    maxFrequency = _audioSource->Clip()->Frequency() / 2;
    _hertzPerSample = static_cast<float>(maxFrequency) / static_cast<float>(sampleLength);
}

void AudioInfo::Clear() {
    _samples.clear();
    maxFrequency = 0;
    _hertzPerSample = 0;
}

void AudioInfo::UpdateSpectrumSamples() {
    _audioSource->ReadSpectrum(_samples, _channel, _fftWindow);
}

float AudioInfo::GetSampleValue(int index) const {
    return index >= 0 && index < std::ssize(_samples) ? _samples[index] : 0;
}

int AudioInfo::FrequencyToSampleIndex(int frequency) const {
    if (_hertzPerSample <= 0) return 0;
    // With those bins, 1000 Hz falls at 21.33 and gives index 21.
    return RoundToInt(static_cast<float>(Clamp(frequency, 0, maxFrequency)) / _hertzPerSample);
}

float AudioInfo::GetLoudness(int start, int end) const {
    if (end <= start) return 0;
    float sum = 0;
    for (int i = start; i < end; ++i) sum += std::abs(GetSampleValue(i));
    return sum / static_cast<float>(end - start + 1);
}

} // namespace Pelmar
