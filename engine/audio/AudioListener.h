#pragma once

#include "engine/scene/Component.h"

namespace Vantel {

/// The ears. Of several the one enabled last counts; while none is enabled, sounds play on unheard.
class AudioListener final : public Component {
public:
    /// Of all that is heard, whichever listener hears it. Clamped to between 0 and 1.
    static float Volume();
    static void SetVolume(float volume);

    /// Raised once a frame with what was heard in it: interleaved, as `AudioDevice::MixChannels` and `MixFrequency`
    /// have it, and silence where there is no device. Nothing is mixed while it has no listeners.
    static Event<std::span<const float>>& OnMix();

    /// The one that counts, if any is enabled.
    static Handle<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Vantel
