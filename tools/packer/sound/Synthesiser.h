#pragma once

#include "engine/audio/AudioSamples.h"
#include "tools/packer/sound/Recipe.h"

namespace Vantel::Sound {

/// Plays the recipe and brings its loudest sample to the recipe's peak. What a loop plays past its end is heard at its
/// start, so it has no seam; any other sound ends in silence. A recipe always gives the same samples.
AudioSamples Synthesise(const Recipe& recipe);

} // namespace Vantel::Sound
