#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <jpeglib.h>

#include "engine/render/image/ImageCodec.h"

namespace Vantel {
namespace {

/// A progressive file may hold any number of scans, each a pass over the whole picture.
constexpr int MaxScans = 100;

/// Turns the library's failures, which must not return to it, into exceptions.
class Failures : public jpeg_error_mgr {
public:
    Failures() {
        jpeg_std_error(this);
        error_exit = &Leave;
        // A warning means damaged or missing data, which the library would fill with grey.
        emit_message = [](j_common_ptr codec, int level) {
            if (level < 0) Leave(codec);
        };
    }

    /// A failure jumps out of `calls`, so it must hold no local that has a destructor.
    void Guard(const auto& calls) {
        if (setjmp(_exit) != 0) throw ImageError(std::string("JPEG: ") + _message);
        calls();
    }

    static void LimitScans(j_common_ptr codec) {
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number <= MaxScans) return;
        auto& self = *static_cast<Failures*>(codec->err);
        std::snprintf(self._message, sizeof self._message, "Too many scans");
        std::longjmp(self._exit, 1);
    }

private:
    [[noreturn]] static void Leave(j_common_ptr codec) {
        auto& self = *static_cast<Failures*>(codec->err);
        self.format_message(codec, self._message);
        std::longjmp(self._exit, 1);
    }

    std::jmp_buf _exit{};
    char _message[JMSG_LENGTH_MAX]{};
};

struct Decoder : jpeg_decompress_struct {
    ~Decoder() { jpeg_destroy_decompress(this); }
};

struct Encoder : jpeg_compress_struct {
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;

    ~Encoder() {
        jpeg_destroy_compress(this);
        std::free(output);
    }
};

} // namespace

Pixmap DecodeJpeg(std::span<const std::uint8_t> file) {
    Failures failures;
    jpeg_progress_mgr progress{.progress_monitor = &Failures::LimitScans};
    Decoder decoder{};
    decoder.err = &failures;
    failures.Guard([&] {
        jpeg_create_decompress(&decoder);
        decoder.progress = &progress;
        jpeg_mem_src(&decoder, file.data(), file.size());
        jpeg_read_header(&decoder, TRUE);
    });

    Pixmap picture(static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height));
    failures.Guard([&] {
        decoder.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&decoder);
        for (int y = picture.Height() - 1; y >= 0; --y) {
            auto* row = reinterpret_cast<JSAMPROW>(&picture.At(0, y));
            jpeg_read_scanlines(&decoder, &row, 1);
        }
    });
    return picture;
}

std::vector<std::uint8_t> EncodeJpeg(const Pixmap& picture, int quality) {
    Failures failures;
    Encoder encoder{};
    encoder.err = &failures;
    failures.Guard([&] {
        jpeg_create_compress(&encoder);
        jpeg_mem_dest(&encoder, &encoder.output, &encoder.outputSize);
        encoder.image_width = picture.Width();
        encoder.image_height = picture.Height();
        encoder.input_components = sizeof(Color32);
        encoder.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&encoder);
        jpeg_set_quality(&encoder, quality, TRUE);
        jpeg_start_compress(&encoder, TRUE);
        for (int y = picture.Height() - 1; y >= 0; --y) {
            // The library only reads the row, but does not say so.
            auto* row = reinterpret_cast<JSAMPROW>(const_cast<Color32*>(&picture.At(0, y)));
            jpeg_write_scanlines(&encoder, &row, 1);
        }
        jpeg_finish_compress(&encoder);
    });
    return {encoder.output, encoder.output + encoder.outputSize};
}

} // namespace Vantel
