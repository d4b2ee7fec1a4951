#include <cstdlib>
#include <exception>

#include "content/gif/FrameCache.h"

using namespace Pelmar::Common;

/// Any file is refused, or gives a record that survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view ClassName = "Pelmar.Services.Flipreel+UncompressedGIF";
    UncompressedGIF gif;
    try {
        gif = FrameCache::Read({data, size}, ClassName);
        gif.BuildColorTable();
    } catch (const std::exception&) {
        return 0;
    }
    if (FrameCache::Read(FrameCache::Write(gif, ClassName), ClassName).TextureBytes != gif.TextureBytes) std::abort();
    return 0;
}
