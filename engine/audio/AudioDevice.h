#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioSamples.h"
#include "engine/math/Vector.h"

namespace Vantel {

/// A sound as it is to be heard at one moment.
struct Voice {
    std::uint64_t id = 0; ///< Stays the same for as long as the sound runs on without a break.
    std::shared_ptr<const AudioSamples> samples;
    double position = 0; ///< Seconds into the samples.
    bool loop = false;
    float pitch = 1;
    float gain = 1;          ///< With distance, group and listener already counted in.
    bool placed = false;     ///< Whether it comes from `direction`, rather than from the channels that it has.
    Vec3 direction{0, 0, 1}; ///< Of length 1, in the listener's space.
    float spread = 0;        ///< The angle that a placed sound fills, from 0 to 360 degrees.
};

/// Makes voices audible. The engine keeps all state of playback, so nothing else depends on there being a device.
/// Each call names every voice there is: one that was not in the call before starts, and one that is missing stops.
class AudioDevice {
public:
    static constexpr int MixFrequency = 44100;
    static constexpr int MixChannels = 2;

    virtual ~AudioDevice() = default;

    /// Sends the voices to the speakers, if there are any. Called once a frame.
    virtual void Play(std::span<const Voice> voices) = 0;

    /// Fills `frames` with the next stretch of the voices' mix. Called only while someone takes the mix.
    virtual void Mix(std::span<const Voice> voices, std::span<float> frames) = 0;
};

} // namespace Vantel
