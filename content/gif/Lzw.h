#pragma once

#include <span>

#include "content/gif/GifData.h"

/// The LZW decoder of `Flipreel`. It keeps no state, so any thread may call it.
namespace Pelmar::Common::Lzw {

/// Whether GIF89a allows this minimum code size: 2 to 8.
bool IsValidMinimumCodeSize(int lzwMinimumCodeSize);

/// Exactly `needDataSize` palette indices; those that the data does not reach are 0. A full code table is kept until a
/// clear code comes. Throws `std::invalid_argument` for a code size that is not valid.
std::vector<std::uint8_t> DecodeGifLZW(std::span<const std::uint8_t> compData, int lzwMinimumCodeSize,
                                       std::size_t needDataSize);

/// The image's palette indices, one byte a pixel, in stored order.
std::vector<std::uint8_t> GetDecodedData(const ImageBlock& imageBlock);

} // namespace Pelmar::Common::Lzw
