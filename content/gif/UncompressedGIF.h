#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace Pelmar::Common {

/// A decoded GIF: its palette and, for each frame image, one palette index a pixel with rows from the top.
class UncompressedGIF {
public:
    /// Splits `ColorTable` into the four channel tables, which is how a frame cache file holds it.
    void BuildRGBATables();
    /// Joins the channel tables into `ColorTable`. Throws `std::runtime_error` if their lengths differ.
    void BuildColorTable();

    std::vector<Vantel::Color32> ColorTable;
    int Height = 0;
    std::vector<std::vector<std::uint8_t>> TextureBytes;
    int Width = 0;

private:
    friend struct FrameCache;

    std::vector<std::uint8_t> _a, _b, _g, _r;
};

} // namespace Pelmar::Common
