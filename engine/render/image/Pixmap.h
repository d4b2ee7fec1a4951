#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/math/Color.h"

namespace Vantel {

/// A picture is malformed, too large, or cannot be encoded.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A picture in memory: rows from the bottom up, pixels from the left, alpha not premultiplied. Usable on any thread.
class Pixmap {
public:
    static constexpr int MaxSide = 8192;
    static constexpr std::size_t MaxPixels = std::size_t{1} << 25;

    /// Throws `ImageError` unless a picture may have this size.
    static void CheckSize(long long width, long long height);

    Pixmap(int width, int height, Color32 fill = {0, 0, 0, 0});
    /// Throws `ImageError` unless there are width x height pixels.
    Pixmap(int width, int height, std::vector<Color32> pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<Color32>& Pixels() const { return _pixels; }
    /// Hands over the memory of the pixels, for another picture to use; this one is left without any.
    std::vector<Color32> TakePixels() && {
        _width = _height = 0;
        return std::move(_pixels);
    }

    /// Throws for a place outside the picture. The pixels of one row are contiguous.
    Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Color32& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width;
    int _height;
    std::vector<Color32> _pixels;
};

} // namespace Vantel
