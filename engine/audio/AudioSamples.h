#pragma once

#include <cstddef>
#include <vector>

namespace Vantel {

/// Sound as numbers between -1 and 1. A frame holds one sample of each channel, left first.
struct AudioSamples {
    static constexpr int MaxChannels = 8;

    int channels = 1;
    int frequency = 44100; ///< Frames a second.
    std::vector<float> values;

    std::size_t Frames() const { return values.size() / static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(Frames()) / frequency; }
};

} // namespace Vantel
