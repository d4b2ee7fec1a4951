#pragma once

#include "engine/runtime/Shared.h"

namespace Vantel {
class AudioClip;
}

namespace Pelmar::Services {

inline constexpr int SupportedSpeakerChannels = 8;

/// After `Stereo`, which stands for no speaker in particular, in the order of the slots of a frame.
enum class SpeakerChannel {
    Stereo,
    Left,
    Right,
    Center,
    Subwoofer,
    LeftSurround,
    RightSurround,
    LeftTotal,
    RightTotal
};

/// A new clip that has the first channel of `clip` in that speaker's slot and silence in the others. For `Stereo`, and
/// after a failure, which is logged, it is `clip` itself.
Vantel::Shared<Vantel::AudioClip> RemapToSpeaker(const Vantel::Shared<Vantel::AudioClip>& clip, SpeakerChannel speaker);

namespace Extensions {

/// The speaker's slot in a frame. Throws `NotSupported` for `Stereo`.
int ToChannelIdx(SpeakerChannel channel);

} // namespace Extensions
} // namespace Pelmar::Services
