#pragma once

#include "tools/packer/sound/Track.h"

namespace Vantel::Sound {

/// Adds repeats that cross from side to side. The track grows until they have died away.
void Add(const Echo& echo, Track& track);

/// Adds a soft, wide hall. The track grows until it has died away.
void Add(const Reverb& reverb, Track& track);

} // namespace Vantel::Sound
