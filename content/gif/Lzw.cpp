#include "content/gif/Lzw.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "content/gif/Extension.h"
#include "engine/runtime/Log.h"

// Every table entry is a sequence that has already been written, so the table holds only where it stands in the
// output. Decoding a code is then a block copy, where the classic decoder walks a chain of prefixes byte by byte.

namespace Pelmar::Common::Lzw {
using namespace Vantel;

namespace {

constexpr int MaxCodeSize = 12;
constexpr int MaxEntries = 1 << MaxCodeSize;
constexpr std::size_t JoinedDataReserve = 100'000;

/// Sequences are copied in whole chunks, so whatever holds one is followed by this much spare room.
constexpr std::size_t Chunk = 16;

/// The one-index sequences.
constexpr auto Literals = [] {
    std::array<std::uint8_t, 256 + Chunk> literals{};
    std::iota(literals.begin(), literals.begin() + 256, 0);
    return literals;
}();

struct Sequence {
    const std::uint8_t* start = nullptr;
    std::size_t length = 0;
};

/// The part of the code table that changes with every code, apart from the entries so that it stays in registers.
struct Dictionary {
    int count;
    int codeSize;
    int clearCode;
    int finishCode;
};

Dictionary InitDictionary(int lzwMinimumCodeSize) {
    const int clearCode = 1 << lzwMinimumCodeSize;
    return {clearCode + 2, lzwMinimumCodeSize + 1, clearCode, clearCode + 1};
}

/// The sequence must end at or before `out`. Up to a chunk of bytes after the copy is overwritten.
void Copy(Sequence sequence, std::uint8_t* out) {
    std::size_t done = 0;
    do {
        std::memmove(out + done, sequence.start + done, Chunk);
        done += Chunk;
    } while (done < sequence.length);
}

/// Damaged data can hold a bad code in every few bits, so an image logs only its first few, and then how many more.
class Warnings {
public:
    static constexpr int Logged = 3;

    Warnings() = default;
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    ~Warnings() {
        if (_count > Logged) Log::Warning("{} more codes of this image were not in the code table.", _count - Logged);
    }

    void Warn(const char* what, std::size_t position, int code, Dictionary dic) {
        if (++_count > Logged) return;
        Log::Warning("{} bitDataIndex:{} lzwCodeSize:{} key:{} dic.Count:{}", what, position, dic.codeSize, code,
                     dic.count);
    }

private:
    int _count = 0;
};

/// Fills `out` up to `end`, or as far as the data goes, and returns where it stopped.
std::uint8_t* Decode(std::span<const std::uint8_t> data, int minimumCodeSize, std::uint8_t* out, std::uint8_t* end) {
    Dictionary dic = InitDictionary(minimumCodeSize);
    std::vector<Sequence> table(MaxEntries);
    Sequence* const entries = table.data();
    for (int code = 0; code < dic.clearCode; ++code) entries[code] = {&Literals[code], 1};

    Warnings warnings;
    Sequence previous;
    for (std::size_t position = 0; position < data.size() * 8;) {
        const int code = Extension::GetNumeral(data, position, dic.codeSize);
        if (code == dic.clearCode) {
            position += dic.codeSize;
            previous = {};
            dic = InitDictionary(minimumCodeSize);
            continue;
        }
        if (code == dic.finishCode) {
            warnings.Warn("early stop code.", position, code, dic);
            break;
        }
        const bool known = code < dic.count;
        if (!known && previous.length == 0) {
            warnings.Warn("It is strange that come here.", position, code, dic);
            position += dic.codeSize;
            continue;
        }

        // A code that is not in the table yet stands for the previous sequence and its own first index.
        const Sequence source = known ? entries[code] : previous;
        const auto room = static_cast<std::size_t>(end - out);
        if (source.length >= room) return std::copy_n(source.start, room, out);
        Copy(source, out);
        Sequence written{out, source.length};
        if (!known) out[written.length++] = *source.start;
        out += written.length;
        if (out == end) break;

        // A full table stays as it is, and the codes at 12 bits, until a clear code comes: an encoder may go on with
        // it for as long as it likes.
        if (previous.length != 0 && dic.count < MaxEntries)
            entries[dic.count++] = {previous.start, previous.length + 1};
        previous = written;
        position += dic.codeSize;
        if (dic.count >= 1 << dic.codeSize && dic.codeSize < MaxCodeSize) ++dic.codeSize;
    }
    return out;
}

} // namespace

bool IsValidMinimumCodeSize(int lzwMinimumCodeSize) {
    return lzwMinimumCodeSize >= 2 && lzwMinimumCodeSize <= 8;
}

std::vector<std::uint8_t> DecodeGifLZW(std::span<const std::uint8_t> compData, int lzwMinimumCodeSize,
                                       std::size_t needDataSize) {
    if (!IsValidMinimumCodeSize(lzwMinimumCodeSize)) throw std::invalid_argument("Bad LZW minimum code size.");

    std::vector<std::uint8_t> indices(needDataSize + Chunk);
    std::uint8_t* const stop = Decode(compData, lzwMinimumCodeSize, indices.data(), indices.data() + needDataSize);
    std::fill_n(stop, Chunk, 0);
    indices.resize(needDataSize);
    return indices;
}

std::vector<std::uint8_t> GetDecodedData(const ImageBlock& imageBlock) {
    std::size_t total = 0;
    for (const auto& block : imageBlock.m_imageDataList) total += block.m_imageData.size();
    std::vector<std::uint8_t> joined;
    joined.reserve(std::max(total, JoinedDataReserve));
    for (const auto& block : imageBlock.m_imageDataList) {
        joined.insert(joined.end(), block.m_imageData.begin(), block.m_imageData.end());
    }
    const std::size_t pixels = std::size_t{imageBlock.m_imageWidth} * imageBlock.m_imageHeight;
    return DecodeGifLZW(joined, imageBlock.m_lzwMinimumCodeSize, pixels);
}

} // namespace Pelmar::Common::Lzw
