#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/image/Pixmap.h"

// Picture files. Every function here may run on any thread, and reports failure by throwing `ImageError`.
namespace Vantel {

inline constexpr int DefaultJpegQuality = 75;

/// Reads a PNG, JPEG or OpenEXR file, told apart by content. The size is checked before any pixel is allocated.
Pixmap DecodeImage(std::span<const std::uint8_t> file);

Pixmap DecodePng(std::span<const std::uint8_t> file);
Pixmap DecodeJpeg(std::span<const std::uint8_t> file);
/// Reads only what `EncodeExr` writes: the full format is too wide a door to open to downloads.
Pixmap DecodeExr(std::span<const std::uint8_t> file);

std::vector<std::uint8_t> EncodePng(const Pixmap& picture);
/// Drops the alpha channel.
std::vector<std::uint8_t> EncodeJpeg(const Pixmap& picture, int quality = DefaultJpegQuality);
/// Half-float channels in linear light, uncompressed.
std::vector<std::uint8_t> EncodeExr(const Pixmap& picture);
/// 32 bits a pixel, uncompressed.
std::vector<std::uint8_t> EncodeTga(const Pixmap& picture);

} // namespace Vantel
