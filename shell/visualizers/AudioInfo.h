#pragma once

#include "engine/audio/AudioSource.h"

namespace Pelmar {

/// The spectrum of what one source plays, in `sampleLength` bins from 0 Hz up to `maxFrequency`.
class AudioInfo {
public:
    static void Describe(Vantel::Type<AudioInfo>& type);

    /// The source must have its clip by now.
    void Init();
    void Clear();
    void UpdateSpectrumSamples();

    /// 0 beyond the last bin, where `maxFrequency` itself falls.
    float GetSampleValue(int index) const;
    int FrequencyToSampleIndex(int frequency) const;
    /// Over the bins from `start` up to, but without, `end`.
    float GetLoudness(int start, int end) const;

    int sampleLength = 512;
    int maxFrequency = 0;

private:
    Vantel::Handle<Vantel::AudioSource> _audioSource;
    int _channel = 0;
    Vantel::SpectrumWindow _fftWindow = Vantel::SpectrumWindow::BlackmanHarris;
    std::vector<float> _samples;
    float _hertzPerSample = 0;
};

} // namespace Pelmar
