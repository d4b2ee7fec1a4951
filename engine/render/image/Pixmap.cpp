/*
 * Keeps the rules of a picture: both constructors pass through one check of the size, and both
 * forms of At through one check of the place.
 */
#include "engine/render/image/Pixmap.h"

#include <fmt/core.h>

namespace Vantel {

static_assert(sizeof(Color32) == 4, "Codecs and devices treat a row as packed RGBA bytes");

void Pixmap::CheckSize(long long width, long long height) {
    const auto fits = [](long long side) { return side >= 1 && side <= MaxSide; };
    // The sides are tested first, so the product cannot overflow. 8192 x 4096 is just allowed;
    // 8192 x 8192 is not, though each side fits.
    if (!fits(width) || !fits(height) || static_cast<std::size_t>(width * height) > MaxPixels) {
        throw ImageError(fmt::format("A picture cannot be {} x {} pixels", width, height));
    }
}

Pixmap::Pixmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    CheckSize(width, height);
    _pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Pixmap::Pixmap(int width, int height, std::vector<Color32> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    CheckSize(width, height);
    if (_pixels.size() != static_cast<std::size_t>(width) * height) {
        throw ImageError(fmt::format("{} pixels do not make a picture of {} x {}", _pixels.size(), width, height));
    }
}

// In a picture 10 wide, (3, 2) gives 23. After TakePixels both sides are 0, so every place throws.
std::size_t Pixmap::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        throw std::out_of_range(fmt::format("Pixel ({}, {}) is outside {} x {}", x, y, _width, _height));
    }
    return static_cast<std::size_t>(y) * _width + x;
}

} // namespace Vantel
