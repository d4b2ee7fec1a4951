#pragma once

#include <cstdint>

#include "content/gif/GifData.h"

/// What an animation may cost. A few bytes of GIF, or of a frame cache file, can announce gigabytes of pixels.
namespace Pelmar::Common::GifLimits {

/// Over all frames. Each pixel takes five bytes: its palette index and its colour.
constexpr std::uint64_t MaxPixels = 64 * 1024 * 1024;
constexpr std::size_t MaxFrames = 8192;
/// Frame images being decoded at a time, in the whole process.
constexpr int MaxWorkers = 4;

/// Whether `frames` textures of this size have any pixels, and stay within the limits.
bool Allow(int width, int height, std::size_t frames);

/// Whether the file has images and a global palette, and can be decoded within the limits.
bool Allow(const GifData& gif);

} // namespace Pelmar::Common::GifLimits
