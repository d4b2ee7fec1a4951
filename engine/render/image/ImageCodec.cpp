/*
 * Chooses a decoder by the opening bytes of the data, and writes TGA files as an 18-byte header
 * followed by the pixels.
 */
#include "engine/render/image/ImageCodec.h"

#include <string_view>

namespace Vantel {

Pixmap DecodeImage(std::span<const std::uint8_t> file) {
    const std::string_view content(reinterpret_cast<const char*>(file.data()), file.size());
    // Data shorter than a signature, even empty data, does not match it and ends at the exception
    // below.
    if (content.starts_with("\x89PNG")) return DecodePng(file);
    if (content.starts_with("\xFF\xD8")) return DecodeJpeg(file);
    if (content.starts_with("v/1\x01")) return DecodeExr(file);
    throw ImageError("The data is not a PNG, JPEG or OpenEXR picture");
}

std::vector<std::uint8_t> EncodeTga(const Pixmap& picture) {
    constexpr std::uint8_t TrueColour = 2;
    constexpr std::uint8_t BitsPerPixel = 32;
    constexpr std::uint8_t AlphaBits = 8;

    // No identifier, no palette, and the origin at the bottom left, which is the order of our rows.
    std::vector<std::uint8_t> file{0, 0, TrueColour, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const int side : {picture.Width(), picture.Height()}) {
        // Low byte first: 300 becomes 44, 1. Two bytes are enough, as a Pixmap's side is at most
        // 8192.
        file.insert(file.end(), {static_cast<std::uint8_t>(side), static_cast<std::uint8_t>(side >> 8)});
    }
    file.insert(file.end(), {BitsPerPixel, AlphaBits});
    for (const Color32 pixel : picture.Pixels()) file.insert(file.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
    return file;
}

} // namespace Vantel
