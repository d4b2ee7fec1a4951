#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <vector>

#include <gif_lib.h>

/// giflib as the independent encoder and the reference decoder, and pictures to give it. bench/ uses this too.
namespace Giflib {

using Bytes = std::vector<std::uint8_t>;

struct Animation {
    int Width = 0;
    int Height = 0;
    int Colours = 256; ///< A power of two. Colour i is (i, 255 - i, 7).
    std::vector<Bytes> Frames;
};

inline void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("giflib failed");
}

inline Bytes Encode(Animation animation) {
    const auto write = [](GifFileType* gif, const GifByteType* data, int size) {
        Bytes& out = *static_cast<Bytes*>(gif->UserData);
        out.insert(out.end(), data, data + size);
        return size;
    };
    std::vector<GifColorType> colours;
    for (int i = 0; i < animation.Colours; ++i) colours.push_back({GifByteType(i), GifByteType(255 - i), 7});
    const ColorMapObject palette{animation.Colours, GifBitSize(animation.Colours), false, colours.data()};

    Bytes file;
    GifFileType* gif = EGifOpen(&file, write, nullptr);
    Check(EGifPutScreenDesc(gif, animation.Width, animation.Height, 8, 0, &palette));
    for (Bytes& frame : animation.Frames) {
        Check(EGifPutImageDesc(gif, 0, 0, animation.Width, animation.Height, false, nullptr));
        Check(EGifPutLine(gif, frame.data(), static_cast<int>(frame.size())));
    }
    Check(EGifCloseFile(gif, nullptr));
    return file;
}

/// The palette indices of each image.
inline std::vector<Bytes> Decode(std::span<const std::uint8_t> file) {
    const auto read = [](GifFileType* gif, GifByteType* data, int size) {
        auto& rest = *static_cast<std::span<const std::uint8_t>*>(gif->UserData);
        const std::size_t count = std::min<std::size_t>(size, rest.size());
        std::copy_n(rest.begin(), count, data);
        rest = rest.subspan(count);
        return static_cast<int>(count);
    };
    GifFileType* gif = DGifOpen(&file, read, nullptr);
    Check(gif != nullptr);
    std::vector<Bytes> frames;
    for (GifRecordType record = UNDEFINED_RECORD_TYPE; record != TERMINATE_RECORD_TYPE;) {
        Check(DGifGetRecordType(gif, &record));
        if (record == IMAGE_DESC_RECORD_TYPE) {
            Check(DGifGetImageDesc(gif));
            Bytes& frame = frames.emplace_back(gif->Image.Width * gif->Image.Height);
            Check(DGifGetLine(gif, frame.data(), static_cast<int>(frame.size())));
        } else if (record == EXTENSION_RECORD_TYPE) {
            int label = 0;
            GifByteType* block = nullptr;
            Check(DGifGetExtension(gif, &label, &block));
            while (block) Check(DGifGetExtensionNext(gif, &block));
        }
    }
    DGifCloseFile(gif, nullptr);
    return frames;
}

/// `pixel(x, y, frame)` gives each palette index.
inline Animation Paint(int width, int height, int frames, int colours, auto pixel) {
    Animation animation{width, height, colours};
    for (int frame = 0; frame < frames; ++frame) {
        Bytes& indices = animation.Frames.emplace_back();
        for (int i = 0; i < width * height; ++i) indices.push_back(pixel(i % width, i / width, frame) % colours);
    }
    return animation;
}

/// Smooth colour fields dithered to a 6 x 7 x 6 palette: short sequences, and a code table that fills often.
inline Animation DitheredPhoto(int width, int height, int frames) {
    std::minstd_rand random(1);
    const auto level = [&](float phase, int levels) {
        const float noise = static_cast<float>(random() % 1000) / 1000;
        return static_cast<int>((std::sin(phase) + 1) / 2 * static_cast<float>(levels - 1) + noise);
    };
    return Paint(width, height, frames, 256, [&](float x, float y, float frame) {
        const int red = level(x / 41 + frame / 9, 6);
        const int green = level(y / 23 + x / 97, 7);
        return (red * 7 + green) * 6 + level((x + y) / 59 - frame / 13, 6);
    });
}

/// A disc that moves over stripes: long sequences.
inline Animation FlatArt(int width, int height, int frames, int colours = 16) {
    return Paint(width, height, frames, colours, [&](int x, int y, int frame) {
        const bool inDisc = std::hypot(x - frame * 4, y - height / 2) < height / 3;
        return inDisc ? 15 : (x + y + frame) / 40;
    });
}

} // namespace Giflib
