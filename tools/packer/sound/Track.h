#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "tools/packer/sound/Recipe.h"

namespace Vantel::Sound {

/// A left and a right sample.
using Frame = std::array<float, 2>;
using Track = std::vector<Frame>;

inline std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

} // namespace Vantel::Sound
