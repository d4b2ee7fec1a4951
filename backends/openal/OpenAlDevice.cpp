/*
 * Passes voices to one OpenAL context for the speakers and another for mixing into memory, each
 * opened on first use. Missing speakers are tolerated, a missing loopback throws.
 */
#include "backends/openal/OpenAlDevice.h"

#include <stdexcept>
#include <utility>

#include "backends/openal/OpenAlContext.h"
#include "engine/runtime/Log.h"

namespace Vantel {

OpenAlDevice::OpenAlDevice(Speakers speakers, std::function<void()> onSilence)
    : _speakersWanted(speakers == Speakers::On), _onSilence(std::move(onSilence)) {}

OpenAlDevice::~OpenAlDevice() = default;

void OpenAlDevice::Play(std::span<const Voice> voices) {
    // The order matters: an empty list leaves the wish standing, and the first voice uses it up,
    // so the speakers are tried just once.
    if (!voices.empty() && std::exchange(_speakersWanted, false)) {
        _speakers = OpenAlContext::ForSpeakers();
        if (!_speakers && _onSilence) _onSilence();
        if (!_speakers && !_onSilence) Log::Warning("There is no sound device: running on in silence");
    }
    if (_speakers) _speakers->Follow(voices);
}

void OpenAlDevice::Mix(std::span<const Voice> voices, std::span<float> frames) {
    if (!_loopback) _loopback = OpenAlContext::ForLoopback();
    if (!_loopback) throw std::runtime_error("OpenAL has no loopback device to mix on");
    _loopback->Follow(voices);
    _loopback->Render(frames);
}

} // namespace Vantel
