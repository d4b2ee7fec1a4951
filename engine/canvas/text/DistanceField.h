#pragma once

#include <cstdint>
#include <vector>

namespace Vantel {

/// One byte a pixel, rows from the bottom up.
struct GreyBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Turns a shape's coverage into its signed distance field, `reduction` times smaller on each side.
///
/// The outline lies at half grey, and the field reaches black `spread` pixels outside it and white as far inside.
/// `swell` moves the outline outwards. Both are in pixels of the result.
GreyBitmap MakeDistanceField(const GreyBitmap& coverage, int reduction, float spread, float swell);

} // namespace Vantel
