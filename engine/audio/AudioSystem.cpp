/*
 * Moves each source on once a frame, in the audio phase, then collects its voices and hands them
 * all to the device. Only the collecting needs a device and a listener; time passes without them.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Fault.h"

namespace Vantel {

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    const double seconds = Clock::UnscaledFrameTime();
    AudioDevice* device = Engine::Backend<AudioDevice>();

    _voices.clear();
    for (const Handle<AudioSource>& source : sources) {
        source->Advance(seconds);
        if (device && !listeners.empty()) source->AddVoices(listeners.back()->GetTransform(), volume, _voices);
    }
    if (device) device->Play(_voices);

    // Last frame's state is recalled so that the empty mix below goes out just once after mixing
    // ends.
    const bool wasMixing = std::exchange(_mixing, onMix.HasListeners());
    if (_mixing) {
        Contain([&] { Mix(device, seconds); });
    } else if (wasMixing && device) {
        Contain([&] { device->Mix({}, {}); }); // Lets go of its voices.
    }
}

void AudioSystem::Mix(AudioDevice* device, double seconds) {
    // A frame of 1/144 second owes 306.25 frames of sound: 306 are mixed and 0.25 is carried over,
    // or the mix would fall behind the clock.
    _framesOwed += seconds * AudioDevice::MixFrequency;
    const auto frames = static_cast<std::size_t>(_framesOwed);
    _framesOwed -= static_cast<double>(frames);
    _mix.assign(frames * AudioDevice::MixChannels, 0);
    if (device) device->Mix(_voices, _mix);
    onMix.Raise(_mix);
}

} // namespace Vantel
