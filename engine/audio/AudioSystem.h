#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Subsystem.h"
#include "engine/scene/Event.h"

namespace Vantel {

class AudioListener;
class AudioSource;

/// Moves the sources on by the unscaled clock, and hands what the listener hears to the device. Only the listener and
/// the sources use it.
class AudioSystem final : public Subsystem {
public:
    void Run(Phase phase) override;

    std::uint64_t NewVoiceId() { return ++_lastVoiceId; }

    std::vector<Handle<AudioSource>> sources;     ///< Those that are enabled.
    std::vector<Handle<AudioListener>> listeners; ///< Likewise.
    float volume = 1;
    Event<std::span<const float>> onMix;

private:
    void Mix(AudioDevice* device, double seconds);

    std::vector<Voice> _voices;
    std::vector<float> _mix;
    double _framesOwed = 0;
    bool _mixing = false;
    std::uint64_t _lastVoiceId = 0;
};

} // namespace Vantel
