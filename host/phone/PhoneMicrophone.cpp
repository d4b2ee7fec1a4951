/*
 * Makes its sound from the clock alone: Position tells how many samples are due since the
 * microphone woke, and TakeSamples produces those not yet handed out.
 */
#include "host/phone/PhoneMicrophone.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr double WakingTime = 0.1;
constexpr double HumPitch = 100;
constexpr double HumLevel = 0.02;

} // namespace

void PhoneMicrophone::Start() {
    _wakesAt = Clock::UnscaledNow() + WakingTime;
    _taken = 0;
}

std::int64_t PhoneMicrophone::Position() const {
    // Negative while waking, hence the lower limit of zero. Half a second after Start, 0.4
    // seconds' worth of samples are due.
    return _wakesAt ? std::max(0, FloorToInt((Clock::UnscaledNow() - *_wakesAt) * AudioDevice::MixFrequency)) : 0;
}

std::vector<float> PhoneMicrophone::TakeSamples() {
    std::vector<float> samples;
    for (const std::int64_t heard = Position(); _taken < heard; ++_taken) {
        // The phase follows from the sample's number, so the hum runs on without a jump from one
        // call to the next.
        const double phase = 2 * std::numbers::pi * HumPitch * static_cast<double>(_taken) / AudioDevice::MixFrequency;
        samples.push_back(static_cast<float>(HumLevel * (std::sin(phase) + std::sin(3 * phase) / 3)));
    }
    return samples;
}

} // namespace Halcyra
