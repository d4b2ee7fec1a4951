/*
 * Produces GIF files with known pixels and reads them back. Paint, DitheredPhoto, Photograph and
 * FlatArt make an Animation of palette indices, one of the two encoders turns it into the bytes of
 * a file, and Decode returns the indices for comparison. The pictures differ in how well they
 * compress, which decides how fast the LZW code table fills. Random numbers come from generators
 * with fixed seeds, so runs can be repeated.
 */
#pragma once

#include <algorithm>
#include <array>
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

// Each frame holds Width * Height indices, row by row from the top, and each index must be below
// Colours.
struct Animation {
    int Width = 0;
    int Height = 0;
    int Colours = 256; ///< A power of two. Colour i is (i, 255 - i, 7).
    std::vector<Bytes> Frames;
};

// giflib reports success as 1 and failure as 0, so its status converts straight to this bool.
inline void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("giflib failed");
}

// Takes a copy because EGifPutLine wants a line that it may modify. The file is complete once
// EGifCloseFile has written the trailer.
inline Bytes Encode(Animation animation) {
    const auto write = [](GifFileType* gif, const GifByteType* data, int size) {
        // UserData is the pointer given to EGifOpen, here the vector that is returned at the end.
        // Returning the full size tells giflib that everything was written.
        Bytes& out = *static_cast<Bytes*>(gif->UserData);
        out.insert(out.end(), data, data + size);
        return size;
    };
    std::vector<GifColorType> colours;
    for (int i = 0; i < animation.Colours; ++i) colours.push_back({GifByteType(i), GifByteType(255 - i), 7});
    // GifBitSize gives the bits an index needs: 4 for 16 colours, 8 for 256. The map points into
    // the vector, which must therefore not grow or go away while the map is in use.
    const ColorMapObject palette{animation.Colours, GifBitSize(animation.Colours), false, colours.data()};

    Bytes file;
    GifFileType* gif = EGifOpen(&file, write, nullptr);
    Check(EGifPutScreenDesc(gif, animation.Width, animation.Height, 8, 0, &palette));
    for (Bytes& frame : animation.Frames) {
        Check(EGifPutImageDesc(gif, 0, 0, animation.Width, animation.Height, false, nullptr));
        // giflib counts pixels and not rows, so the whole frame can go in one call. A frame with
        // more pixels than its descriptor announced is refused, and Check throws.
        Check(EGifPutLine(gif, frame.data(), static_cast<int>(frame.size())));
    }
    Check(EGifCloseFile(gif, nullptr));
    return file;
}

/// A file of the animation whose encoder goes on with a full code table for `deferred` codes before it clears it, as
/// GIF89a allows. giflib's encoder clears it at once.
inline Bytes EncodeDeferringTheClear(const Animation& animation, int deferred) {
    // Codes 0 to 255 stand for single indices, 256 clears the table and 257 ends the image.
    // Sequences therefore take the codes from 258 to 4095, the highest that 12 bits hold.
    constexpr int ClearCode = 256, FirstFree = 258, Full = 4096;
    Bytes file = {'G', 'I', 'F', '8', '9', 'a'};
    // GIF stores numbers with the low byte first: 300, which is 0x012C, becomes 2C 01.
    const auto put16 = [&](int value) { file.insert(file.end(), {std::uint8_t(value), std::uint8_t(value >> 8)}); };
    put16(animation.Width), put16(animation.Height);
    // The flags announce a global palette of 256 entries, so the loop below writes all 256
    // whatever animation.Colours says.
    file.insert(file.end(), {0xF7, 0, 0});
    for (int i = 0; i < 256; ++i) file.insert(file.end(), {std::uint8_t(i), std::uint8_t(255 - i), 7});

    for (const Bytes& indices : animation.Frames) {
        file.push_back(',');
        put16(0), put16(0), put16(animation.Width), put16(animation.Height);
        // No palette of its own and no interlacing, then the minimum code size of 8 bits, which
        // makes the first codes 9 bits wide.
        file.insert(file.end(), {0, 8});

        Bytes data;
        std::size_t bit = 0;
        // The code for a prefix code followed by an index, or 0; and the places in use, to clear them again.
        std::vector<std::uint16_t> table(Full * 256);
        // Holds at most 3838 places, so a clear need not go through all 1,048,576 entries of the
        // table.
        std::vector<std::size_t> used;
        int size = 9, next = FirstFree, sinceFull = 0;
        // Packs a code with its lowest bit first across byte borders: 256 in 9 bits gives the byte
        // 00 and then a 1 in the lowest bit of the next.
        const auto emit = [&](int code) {
            for (int i = 0; i < size; ++i, ++bit) {
                if (bit % 8 == 0) data.push_back(0);
                data.back() |= static_cast<std::uint8_t>((code >> i & 1) << bit % 8);
            }
            // The decoder adds each sequence one code later than the encoder, so the width is
            // tested before the caller adds its entry. With next at 512 the code still goes out in
            // 9 bits, and the one after it in 10. Testing after the addition would widen one code
            // too early.
            if (next >= 1 << size && size < 12) ++size;
        };
        emit(ClearCode);
        // An empty frame throws here, since at() checks the range.
        int prefix = indices.at(0);
        for (std::size_t i = 1; i < indices.size(); ++i) {
            // A prefix is below 4096 and an index below 256, so the key stays within the table. An
            // entry of 0 can mean "none" because stored codes start at 258.
            const std::size_t key = static_cast<std::size_t>(prefix) * 256 + indices[i];
            if (table[key] != 0) {
                prefix = table[key];
                continue;
            }
            emit(prefix);
            if (next < Full) {
                table[key] = static_cast<std::uint16_t>(next++);
                used.push_back(key);
            } else if (++sinceFull == deferred) {
                // The clear code must still go out at the old width; the reset to 9 bits comes
                // after it.
                emit(ClearCode);
                for (const std::size_t place : used) table[place] = 0;
                used.clear();
                size = 9, next = FirstFree, sinceFull = 0;
            }
            // The index that broke the match has not been written yet, so it starts the next
            // sequence, also after a clear.
            prefix = indices[i];
        }
        // The loop leaves the last sequence unwritten.
        emit(prefix);
        emit(ClearCode + 1);
        // A block's length is one byte, so the data is cut into blocks of at most 255: 600 bytes
        // give 255, 255 and 90. The zero length after the loop ends the image.
        for (std::size_t at = 0; at < data.size(); at += 255) {
            const std::size_t count = std::min<std::size_t>(255, data.size() - at);
            file.push_back(static_cast<std::uint8_t>(count));
            file.insert(file.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                        data.begin() + static_cast<std::ptrdiff_t>(at + count));
        }
        file.push_back(0);
    }
    file.push_back(';');
    return file;
}

/// The palette indices of each image.
inline std::vector<Bytes> Decode(std::span<const std::uint8_t> file) {
    const auto read = [](GifFileType* gif, GifByteType* data, int size) {
        // The span itself is the read position: each call shortens it. At the end of the input
        // fewer bytes than asked for are returned, which giflib treats as a failed read, so a
        // truncated file throws.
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
            // The image is kept as stored, with its own size: it is not placed on the canvas, and
            // interlaced rows are not put in order.
            Bytes& frame = frames.emplace_back(gif->Image.Width * gif->Image.Height);
            Check(DGifGetLine(gif, frame.data(), static_cast<int>(frame.size())));
        } else if (record == EXTENSION_RECORD_TYPE) {
            int label = 0;
            GifByteType* block = nullptr;
            // Extensions are skipped, but their blocks must be read up to the null that ends them,
            // or the next record would be looked for in the middle of one.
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
        // With a width of 10, i = 23 is x = 3, y = 2. The remainder brings large values into the
        // palette, but pixel must not return a negative one: -1 would be stored as 255.
        for (int i = 0; i < width * height; ++i) indices.push_back(pixel(i % width, i / width, frame) % colours);
    }
    return animation;
}

/// Smooth colour fields dithered to a 6 x 7 x 6 palette: short sequences, and a code table that fills often.
inline Animation DitheredPhoto(int width, int height, int frames) {
    std::minstd_rand random(1);
    const auto level = [&](float phase, int levels) {
        const float noise = static_cast<float>(random() % 1000) / 1000;
        // The noise is below 1 and the result is cut to a whole number, so a field value of 2.3
        // gives 3 about three times in ten and 2 otherwise. The result stays below levels.
        return static_cast<int>((std::sin(phase) + 1) / 2 * static_cast<float>(levels - 1) + noise);
    };
    return Paint(width, height, frames, 256, [&](float x, float y, float frame) {
        const int red = level(x / 41 + frame / 9, 6);
        const int green = level(y / 23 + x / 97, 7);
        // Numbers the 252 combinations from 0 to 251, as (5 * 7 + 6) * 6 + 5 = 251, so Paint's
        // remainder changes nothing.
        return (red * 7 + green) * 6 + level((x + y) / 59 - frame / 13, 6);
    });
}

/// A landscape as a camera takes it: sky, hills, foliage and sensor noise, reduced to 256 colours taken from the
/// picture itself and error-diffused. Nearly every pixel starts a new sequence, so the code table fills and is cleared
/// every few thousand pixels. Each frame pans the view a little; all share the palette of the first.
inline Animation Photograph(int width, int height, int frames = 1) {
    std::minstd_rand random(7);
    // The cast to int comes before the subtraction because the generator's type is unsigned and
    // would wrap. Results run from -1 to 1.
    const auto noise = [&] { return static_cast<float>(static_cast<int>(random() % 2001) - 1000) / 1000; };
    // Value noise on a lattice, smoothed: the foliage and the clouds.
    constexpr int Lattice = 64;
    std::vector<float> lattice(Lattice * Lattice);
    for (float& value : lattice) value = noise();
    const auto smooth = [&](float x, float y) {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        // The mask repeats the lattice in both directions, for negative places too: -1 & 63 is 63.
        // It needs Lattice to be a power of two.
        const auto at = [&](int i, int j) { return lattice[(j & (Lattice - 1)) * Lattice + (i & (Lattice - 1))]; };
        const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    };
    const auto texture = [&](float x, float y) {
        // The weights add up to 1, so the sum stays between -1 and 1 like the lattice values.
        return smooth(x / 53, y / 53) * 0.5f + smooth(x / 17, y / 17) * 0.3f + smooth(x / 5, y / 5) * 0.2f;
    };
    const auto paint = [&](int frame) {
        std::vector<float> picture(static_cast<std::size_t>(width) * height * 3);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float u = static_cast<float>(x + frame * 3), v = static_cast<float>(y);
                // Lies between 0.37 and 0.53 of the height, so neither division by a part of the
                // height below can be by zero.
                const float horizon = static_cast<float>(height) * (0.45f + 0.08f * std::sin(u / 97));
                float rgb[3];
                if (v < horizon) {
                    const float sky = v / horizon, cloud = std::max(0.0f, texture(u / 2, v)) * 0.6f;
                    rgb[0] = 70 + 110 * sky + 150 * cloud, rgb[1] = 120 + 90 * sky + 140 * cloud;
                    rgb[2] = 215 + 30 * sky + 40 * cloud;
                } else {
                    const float leaf = texture(u, v), depth = (v - horizon) / (static_cast<float>(height) - horizon);
                    rgb[0] = 60 + 50 * leaf + 70 * depth, rgb[1] = 95 + 80 * leaf + 40 * depth;
                    rgb[2] = 40 + 30 * leaf + 20 * depth;
                }
                float* pixel = &picture[(static_cast<std::size_t>(y) * width + x) * 3];
                for (int c = 0; c < 3; ++c) pixel[c] = std::clamp(rgb[c] + 12 * noise(), 0.0f, 255.0f);
            }
        }
        return picture;
    };

    // The palette: colours of the first frame, each looked up through a grid of 32 levels a channel.
    std::vector<float> picture = paint(0);
    std::vector<std::array<float, 3>> palette(256);
    for (auto& colour : palette) {
        // Needs a picture with at least one pixel. The same colour may be drawn more than once.
        const std::size_t at = random() % (static_cast<std::size_t>(width) * height);
        for (int c = 0; c < 3; ++c) colour[c] = picture[at * 3 + c];
    }
    std::vector<std::uint8_t> nearest(32 * 32 * 32);
    for (int cell = 0; cell < 32 * 32 * 32; ++cell) {
        float best = 1e9f;
        for (int i = 0; i < 256; ++i) {
            float distance = 0;
            for (int c = 0; c < 3; ++c) {
                // A cell number holds five bits a channel with red on top, and each level stands
                // for the middle of its 8 values: level 25 covers 200 to 207 and is compared as
                // 204.
                const float d = static_cast<float>((cell >> (10 - 5 * c) & 31) * 8 + 4) - palette[i][c];
                distance += d * d;
            }
            if (distance < best) best = distance, nearest[cell] = static_cast<std::uint8_t>(i);
        }
    }

    Animation animation{width, height, 256};
    for (int frame = 0; frame < frames; ++frame) {
        // The first picture is already painted. Painting it again would draw new noise, and the
        // palette would no longer come from the picture that is encoded.
        if (frame > 0) picture = paint(frame);
        // Floyd and Steinberg's error diffusion.
        Bytes& indices = animation.Frames.emplace_back(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                float* pixel = &picture[(static_cast<std::size_t>(y) * width + x) * 3];
                int cell = 0;
                // Must pack the channels in the order in which the grid was filled, red first. The
                // clamp is needed because spread errors can push a value outside 0 to 255.
                for (int c = 0; c < 3; ++c) cell = cell << 5 | std::clamp(static_cast<int>(pixel[c]) / 8, 0, 31);
                const std::uint8_t index = nearest[cell];
                for (int c = 0; c < 3; ++c) {
                    const float error = pixel[c] - palette[index][c];
                    // Passes the error on to pixels not yet visited, in shares that add up to 1:
                    // an error of 16 becomes 7, 3, 5 and 1. What would fall outside the picture is
                    // dropped.
                    const auto spread = [&](int dx, int dy, float share) {
                        if (x + dx < 0 || x + dx >= width || y + dy >= height) return;
                        picture[(static_cast<std::size_t>(y + dy) * width + x + dx) * 3 + c] += error * share;
                    };
                    spread(1, 0, 7.0f / 16), spread(-1, 1, 3.0f / 16), spread(0, 1, 5.0f / 16), spread(1, 1, 1.0f / 16);
                }
                indices[static_cast<std::size_t>(y) * width + x] = index;
            }
        }
    }
    return animation;
}

/// A disc that moves over stripes: long sequences.
inline Animation FlatArt(int width, int height, int frames, int colours = 16) {
    return Paint(width, height, frames, colours, [&](int x, int y, int frame) {
        const bool inDisc = std::hypot(x - frame * 4, y - height / 2) < height / 3;
        // Stripes are 40 pixels wide along x + y, and Paint's remainder makes their colours
        // repeat. With 16 colours the stripe from 600 to 639 has the disc's own index.
        return inDisc ? 15 : (x + y + frame) / 40;
    });
}

} // namespace Giflib
