#include "engine/math/Noise.h"

#include <cstdint>

#include "engine/math/Math.h"

namespace Vantel {
namespace {

/// The height, at that offset from a lattice point, of the slope that passes through the point.
float Slope(std::uint32_t column, std::uint32_t row, float dx, float dy) {
    std::uint32_t hash = (column + 1) * 0x9E3779B1u ^ (row + 1) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
    const float angle = Radians(static_cast<float>((hash >> 16) % 360));
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

/// Level at both ends, in slope and in curvature.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

float GradientNoise(float x, float y) {
    const auto column = static_cast<std::uint32_t>(FloorToInt(x));
    const auto row = static_cast<std::uint32_t>(FloorToInt(y));
    const float dx = x - std::floor(x);
    const float dy = y - std::floor(y);
    const float below = Lerp(Slope(column, row, dx, dy), Slope(column + 1, row, dx - 1, dy), Fade(dx));
    const float above = Lerp(Slope(column, row + 1, dx, dy - 1), Slope(column + 1, row + 1, dx - 1, dy - 1), Fade(dx));
    // The blend of unit slopes stays within half the cell's diagonal.
    return Clamp01(0.5f + Lerp(below, above, Fade(dy)) / std::numbers::sqrt2_v<float>);
}

} // namespace Vantel
