#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace Vantel {

class OpenAlContext;

enum class Speakers { Off, On };

/// Sound on OpenAL Soft. The speakers and the mix each have a context of their own, opened when first needed.
class OpenAlDevice final : public AudioDevice {
public:
    explicit OpenAlDevice(Speakers speakers);
    ~OpenAlDevice() override;

    void Play(std::span<const Voice> voices) override;
    void Mix(std::span<const Voice> voices, std::span<float> frames) override;

private:
    bool _speakersWanted;
    std::unique_ptr<OpenAlContext> _speakers;
    std::unique_ptr<OpenAlContext> _loopback;
};

} // namespace Vantel
