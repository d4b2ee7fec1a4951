#include <cstdlib>

#include "content/gif/GifLimits.h"
#include "content/gif/GifParser.h"
#include "content/gif/Lzw.h"
#include "engine/runtime/Log.h"

using namespace Pelmar::Common;

/// Any file is refused, or gives one index for each pixel of each image.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vantel::Log::SetEnabled(false);
    GifData gif;
    if (!GifParser::SetGifData({data, size}, gif) || !GifLimits::Allow(gif)) return 0;
    for (const ImageBlock& image : gif.m_imageBlockList) {
        if (Lzw::GetDecodedData(image).size() != std::size_t{image.m_imageWidth} * image.m_imageHeight) std::abort();
    }
    return 0;
}
