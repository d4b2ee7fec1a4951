#pragma once

#include <cstdint>
#include <vector>

namespace Vantel {

/// The back-end for the device's default microphone: mono, at `AudioDevice::MixFrequency`. Main thread only.
class Microphone {
public:
    virtual ~Microphone() = default;

    virtual void Start() = 0;
    virtual void End() = 0;

    /// How many samples it has heard since `Start`. A microphone takes a moment to wake, and may never do so.
    virtual std::int64_t Position() const = 0;
    /// Those that were not taken before.
    virtual std::vector<float> TakeSamples() = 0;
};

} // namespace Vantel
