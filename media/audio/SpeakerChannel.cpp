/*
 * Sends a clip to one speaker by copying its first channel into a single slot of wider,
 * interleaved frames. A failed read or write gives back the original clip, so the caller still has
 * something to play.
 */
#include "media/audio/SpeakerChannel.h"

#include "core/results/NotSupported.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Services {

int Extensions::ToChannelIdx(SpeakerChannel channel) {
    if (channel == SpeakerChannel::Stereo) throw NotSupported("Stereo is not a valid channel");
    // Stereo holds value 0, so the speakers start at 1: Left gives slot 0 and RightTotal slot 7.
    return static_cast<int>(channel) - 1;
}

Shared<AudioClip> RemapToSpeaker(const Shared<AudioClip>& clip, SpeakerChannel speaker) {
    if (speaker == SpeakerChannel::Stereo) return clip;

    const std::size_t frames = clip->Frames();
    const auto channels = static_cast<std::size_t>(clip->Channels());
    std::vector<float> original(frames * channels);
    if (!clip->ReadSamples(original)) {
        Log::Error("Error getting clip data");
        return clip;
    }

    const auto slot = static_cast<std::size_t>(Extensions::ToChannelIdx(speaker));
    std::vector<float> routed(frames * SupportedSpeakerChannels);
    // For a two-channel clip sent to Center, slot 2, frame 3 is read from index 6 and written to
    // index 26. The other slots keep the zeros the vector was made with.
    for (std::size_t n = 0; n < frames; ++n) routed.at(n * SupportedSpeakerChannels + slot) = original[n * channels];

    const auto remapped = MakeShared<AudioClip>(clip->Name(), frames, SupportedSpeakerChannels, clip->Frequency());
    if (remapped->WriteSamples(routed)) return remapped;
    Log::Error("Error setting clip data");
    return clip;
}

} // namespace Pelmar::Services
