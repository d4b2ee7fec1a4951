#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioDevice.h"

namespace Vantel {

class OpenAlContext;

enum class Speakers { Off, On };

/// Sound on OpenAL Soft. The speakers and the mix each have a context of their own, opened when first needed.
class OpenAlDevice final : public AudioDevice {
public:
    /// Without speakers to play on, the sound goes on unheard, and `onSilence` hears of it once; without one, the log.
    explicit OpenAlDevice(Speakers speakers, std::function<void()> onSilence = {});
    ~OpenAlDevice() override;

    void Play(std::span<const Voice> voices) override;
    void Mix(std::span<const Voice> voices, std::span<float> frames) override;

private:
    bool _speakersWanted;
    std::function<void()> _onSilence;
    std::unique_ptr<OpenAlContext> _speakers;
    std::unique_ptr<OpenAlContext> _loopback;
};

} // namespace Vantel
