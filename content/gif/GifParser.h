#pragma once

#include <span>

#include "content/gif/GifData.h"

namespace Pelmar::Common {

/// The block parser of `Flipreel`. It decompresses nothing, so it needs memory only in proportion to the file.
struct GifParser {
    /// Reads a whole file into `gifData`. On failure it logs why and returns false.
    static bool SetGifData(std::span<const std::uint8_t> bytes, GifData& gifData);
};

} // namespace Pelmar::Common
