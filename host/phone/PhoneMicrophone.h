#pragma once

#include <optional>

#include "engine/audio/Microphone.h"

namespace Halcyra {

/// Hears the simulated room, which only hums. Like a real one it takes a moment to wake.
class PhoneMicrophone final : public Vantel::Microphone {
public:
    void Start() override;
    void End() override { _wakesAt.reset(); }
    std::int64_t Position() const override;
    std::vector<float> TakeSamples() override;

private:
    std::optional<double> _wakesAt;
    std::int64_t _taken = 0;
};

} // namespace Halcyra
