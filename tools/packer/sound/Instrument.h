#pragma once

#include <cstdint>

#include "tools/packer/sound/Track.h"

namespace Vantel::Sound {

/// Adds one note to the track, which grows to hold it. A drone's note runs a little past its hold, fading out as it
/// faded in, so that it joins up with itself when that end is laid over the start.
void PlayNote(const Part& part, const Note& note, std::uint32_t seed, Track& track);

} // namespace Vantel::Sound
