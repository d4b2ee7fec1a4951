/*
 * Writes pictures as uncompressed half-float OpenEXR files and reads the same files back. Both
 * directions build the header with one function: the decoder takes just the size from the file,
 * builds the header that belongs to that size and demands the same bytes, so it parses no
 * attributes. Any change to the header therefore makes files written earlier unreadable. Rows lie
 * from the top down in the file but from the bottom up in a Pixmap, so both loops flip them.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#include <glm/gtc/packing.hpp>

#include "engine/render/image/ImageCodec.h"

namespace Vantel {
namespace {

static_assert(std::endian::native == std::endian::little, "The file's numbers are copied as they lie in memory");

using File = std::vector<std::uint8_t>;
using Half = std::uint16_t;

// Ties a channel's name in the file to its byte in a pixel. Raising a level to `gamma` gives
// linear light; alpha is no light, and its 1 leaves it as it is.
struct Channel {
    std::string_view name;
    std::uint8_t Color32::*member;
    float gamma;
};

/// A row holds its channels one after another, in alphabetical order.
constexpr std::array<Channel, 4> Channels{
    {{"A", &Color32::a, 1}, {"B", &Color32::b, 2.2f}, {"G", &Color32::g, 2.2f}, {"R", &Color32::r, 2.2f}}};

/// Each row opens with its number and its size.
constexpr std::size_t RowPrefix = 2 * sizeof(std::int32_t);
/// Where the header states the last column and the last row.
constexpr std::size_t LastPixelOffset = 37;

// Lays the numbers end to end without padding. The type of each argument sets its width in the
// file: an int takes 4 bytes, a std::uint64_t 8.
template <class... Numbers>
File Packed(Numbers... numbers) {
    File bytes((sizeof numbers + ...));
    std::size_t at = 0;
    ((std::memcpy(&bytes[at], &numbers, sizeof numbers), at += sizeof numbers), ...);
    return bytes;
}

template <class Number>
Number NumberAt(std::span<const std::uint8_t> file, std::size_t at) {
    if (at + sizeof(Number) > file.size()) throw ImageError("OpenEXR: The file ends too soon");
    Number number;
    // Copied rather than read through a pointer, because a place such as 37 is not aligned for the
    // number.
    std::memcpy(&number, &file[at], sizeof number);
    return number;
}

void Append(File& file, const File& bytes) {
    file.insert(file.end(), bytes.begin(), bytes.end());
}

void AppendName(File& file, std::string_view name) {
    file.insert(file.end(), name.begin(), name.end());
    file.push_back(0);
}

// The bytes of the pixels alone, without the prefix: a row of 100 pixels takes 100 x 4 x 2 = 800.
int RowSize(int width) {
    return width * static_cast<int>(Channels.size() * sizeof(Half));
}

/// Everything before the first row: the attributes and the table of row offsets.
File Header(int width, int height) {
    constexpr int Magic = 20000630, Version = 2, HalfType = 1;
    File channels;
    for (const Channel& channel : Channels) {
        AppendName(channels, channel.name);
        // The pixel type, four bytes for the linearity flag and its padding, then a sampling step
        // of 1 across and down.
        Append(channels, Packed(HalfType, 0, 1, 1));
    }
    channels.push_back(0);

    File file = Packed(Magic, Version);
    const auto attribute = [&](std::string_view name, std::string_view type, const File& value) {
        AppendName(file, name);
        AppendName(file, type);
        Append(file, Packed(static_cast<int>(value.size())));
        Append(file, value);
    };
    // Must stay the first attribute, since LastPixelOffset counts on it: 8 bytes of magic and
    // version, 11 of name, 6 of type, 4 of size and 8 for the two zeros make 37.
    attribute("dataWindow", "box2i", Packed(0, 0, width - 1, height - 1));
    attribute("displayWindow", "box2i", Packed(0, 0, width - 1, height - 1));
    attribute("channels", "chlist", channels);
    // The braces make a value of a single zero byte, which stands for no compression here and for
    // rows of increasing number below.
    attribute("compression", "compression", {0});
    attribute("lineOrder", "lineOrder", {0});
    attribute("pixelAspectRatio", "float", Packed(1.0f));
    attribute("screenWindowCenter", "v2f", Packed(0.0f, 0.0f));
    attribute("screenWindowWidth", "float", Packed(1.0f));
    file.push_back(0);

    // The offsets count from the start of the file, so the table's own size is part of them. With
    // 100 pixels a row, each entry is 808 more than the last.
    const std::uint64_t firstRow = file.size() + height * sizeof(std::uint64_t);
    for (int row = 0; row < height; ++row) Append(file, Packed(firstRow + row * (RowPrefix + RowSize(width))));
    return file;
}

} // namespace

std::vector<std::uint8_t> EncodeExr(const Pixmap& picture) {
    File file = Header(picture.Width(), picture.Height());
    for (int row = 0; row < picture.Height(); ++row) {
        Append(file, Packed(row, RowSize(picture.Width())));
        for (const Channel& channel : Channels) {
            for (int x = 0; x < picture.Width(); ++x) {
                const float level = picture.At(x, picture.Height() - 1 - row).*channel.member / 255.0f;
                const Half half = glm::packHalf1x16(std::pow(level, channel.gamma));
                file.insert(file.end(), {static_cast<std::uint8_t>(half), static_cast<std::uint8_t>(half >> 8)});
            }
        }
    }
    return file;
}

Pixmap DecodeExr(std::span<const std::uint8_t> file) {
    // Widened before the 1 is added, so that the largest 32-bit number cannot overflow; CheckSize
    // then refuses it. A file of 100 columns states 99.
    const long long width = NumberAt<std::int32_t>(file, LastPixelOffset) + 1LL;
    const long long height = NumberAt<std::int32_t>(file, LastPixelOffset + sizeof(std::int32_t)) + 1LL;
    // Must come before Header, which narrows the sides to int and writes a table entry for each
    // row.
    Pixmap::CheckSize(width, height);
    const File header = Header(static_cast<int>(width), static_cast<int>(height));
    const std::size_t size = header.size() + height * (RowPrefix + RowSize(static_cast<int>(width)));
    // The size is compared first, so that the comparison of the headers cannot run past the end of
    // a short file.
    if (file.size() != size || !std::equal(header.begin(), header.end(), file.begin())) {
        throw ImageError("OpenEXR: Only whole files that this program wrote can be read");
    }

    Pixmap picture(static_cast<int>(width), static_cast<int>(height));
    std::size_t at = header.size();
    for (int y = picture.Height() - 1; y >= 0; --y) {
        at += RowPrefix;
        for (const Channel& channel : Channels) {
            for (int x = 0; x < picture.Width(); ++x, at += sizeof(Half)) {
                const float light = glm::unpackHalf1x16(NumberAt<Half>(file, at));
                // NaN and negative light fail the test and become 0, and infinity is cut to 1, so
                // the rounded level fits a byte. Level 128 is stored as about 0.22 and comes back
                // as 128.
                const float level = light > 0 ? std::pow(std::min(light, 1.0f), 1 / channel.gamma) : 0;
                picture.At(x, y).*channel.member = static_cast<std::uint8_t>(std::lround(level * 255));
            }
        }
    }
    return picture;
}

} // namespace Vantel
