/*
 * Reads and writes PNG files through libpng's simplified interface, with the pixels always 8-bit
 * RGBA in memory.
 */
#include <string>

#include <png.h>

#include "engine/render/image/ImageCodec.h"

namespace Vantel {
namespace {

// Frees the library's state on every way out, exceptions included. It cannot be copied, since two
// copies would free the same state.
struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    void Check(int succeeded) const {
        if (!succeeded) throw ImageError(std::string("PNG: ") + message);
    }

    /// Negative, because our rows run from the bottom up.
    png_int_32 Stride() const { return -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(*this)); }
};

} // namespace

Pixmap DecodePng(std::span<const std::uint8_t> file) {
    PngImage png;
    png.Check(png_image_begin_read_from_memory(&png, file.data(), file.size()));
    Pixmap::CheckSize(png.width, png.height);
    Pixmap picture(static_cast<int>(png.width), static_cast<int>(png.height));
    // Set after the header is read, because that call fills in the file's own format; the library
    // then converts to this one.
    png.format = PNG_FORMAT_RGBA;
    // Without this flag, 16-bit files that do not state their encoding are taken as linear.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Even with a negative stride the library expects the start of the buffer, not the last row.
    png.Check(png_image_finish_read(&png, nullptr, &picture.At(0, 0), png.Stride(), nullptr));
    return picture;
}

std::vector<std::uint8_t> EncodePng(const Pixmap& picture) {
    PngImage png;
    png.width = picture.Width();
    png.height = picture.Height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound; writing replaces it with the true size, to which the file is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<std::uint8_t> file(size);
    png.Check(png_image_write_to_memory(&png, file.data(), &size, 0, picture.Pixels().data(), png.Stride(), nullptr));
    file.resize(size);
    file.shrink_to_fit();
    return file;
}

} // namespace Vantel
