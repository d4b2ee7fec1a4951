/*
 * Checks sizes that a file merely claims, before memory is spent on its pixels. The GifData
 * overload tests the screen and frame count through the other one, then adds up the images.
 */
#include "content/gif/GifLimits.h"

#include "content/gif/Lzw.h"
#include "engine/render/image/Pixmap.h"

using namespace Vantel;

namespace Pelmar::Common::GifLimits {

bool Allow(int width, int height, std::size_t frames) {
    if (width <= 0 || height <= 0 || frames == 0 || frames > MaxFrames) return false;
    if (width > Pixmap::MaxSide || height > Pixmap::MaxSide) return false;
    // Widened before multiplying, and bounded before the next product, so neither can overflow.
    const std::uint64_t pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    return pixels <= Pixmap::MaxPixels && pixels * frames <= MaxPixels;
}

bool Allow(const GifData& gif) {
    if (gif.m_globalColorTable.empty()) return false;
    if (!Allow(gif.m_logicalScreenWidth, gif.m_logicalScreenHeight, gif.m_imageBlockList.size())) return false;

    // An image may claim to be larger than the logical screen.
    std::uint64_t indices = 0;
    for (const ImageBlock& image : gif.m_imageBlockList) {
        if (!Lzw::IsValidMinimumCodeSize(image.m_lzwMinimumCodeSize)) return false;
        // At most MaxFrames images get here, so the sum cannot wrap.
        indices += std::uint64_t{image.m_imageWidth} * image.m_imageHeight;
    }
    return indices <= MaxPixels;
}

} // namespace Pelmar::Common::GifLimits
