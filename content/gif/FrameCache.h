#pragma once

#include <span>
#include <string_view>

#include "content/gif/UncompressedGIF.h"

namespace Pelmar::Common {

/// The frame cache file: an [MS-NRBF] stream whose root is one `UncompressedGIF`. It holds the channel tables and
/// not `ColorTable`. `className` tells the files of the two framework copies apart.
struct FrameCache {
    static std::vector<std::uint8_t> Write(const UncompressedGIF& gif, std::string_view className);

    /// The file may come from the network, so this is no general deserialiser: it knows one class and arrays of bytes,
    /// and checks every length and reference. Anything else, or a size beyond `GifLimits`, throws a `std::exception`.
    static UncompressedGIF Read(std::span<const std::uint8_t> bytes, std::string_view className);
};

} // namespace Pelmar::Common
