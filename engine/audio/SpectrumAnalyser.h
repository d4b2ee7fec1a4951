#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioSamples.h"
#include "engine/audio/SpectrumWindow.h"

namespace Vantel {

/// Splits a stretch of sound into bands of equal width, from 0 to half its frequency.
class SpectrumAnalyser {
public:
    /// Needs at least one band.
    SpectrumAnalyser(std::size_t bands, SpectrumWindow window);
    ~SpectrumAnalyser();

    bool Suits(std::size_t bands, SpectrumWindow window) const {
        return bands * 2 == _weights.size() && window == _window;
    }

    /// Adds to each band its strength around `frame`. A steady tone of amplitude 1 gives its band the window's mean.
    void Add(const AudioSamples& samples, std::size_t frame, int channel, float gain, std::span<float> bands);

private:
    struct Plan;

    SpectrumWindow _window;
    std::vector<float> _weights;
    std::unique_ptr<Plan> _plan;
};

} // namespace Vantel
