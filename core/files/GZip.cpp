/*
 * Recognises gzip content by its header field and inflates it in memory with zlib. The output
 * passes through a fixed buffer and is appended to the result. The size limit is checked after
 * each chunk, so the result outgrows it by at most one buffer before the call throws.
 */
#include "core/files/GZip.h"

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

#include <zlib.h>

namespace Pelmar::Utils::GZip {
namespace {

constexpr int GzipOnly = MAX_WBITS + 16;
constexpr size_t BufferSize = 64 * 1024;

[[noreturn]] void Fail(const char* reason) {
    throw std::runtime_error(std::string("Cannot uncompress: ") + reason);
}

/// A gzip file may be several streams in a row.
bool AnotherMemberFollows(const z_stream& stream) {
    return stream.avail_in >= 2 && stream.next_in[0] == 0x1F && stream.next_in[1] == 0x8B;
}

} // namespace

bool IsGZipped(const std::map<std::string, std::string>* headers) {
    if (!headers) return false;
    const auto encoding = headers->find("CONTENT-ENCODING");
    return encoding != headers->end() && encoding->second == "gzip";
}

std::vector<std::uint8_t> Uncompress(std::span<const std::uint8_t> data, size_t maxSize) {
    if (data.size() > std::numeric_limits<uInt>::max()) Fail("the data is too large");
    z_stream stream{.next_in = const_cast<Bytef*>(data.data()), .avail_in = static_cast<uInt>(data.size())};
    if (inflateInit2(&stream, GzipOnly) != Z_OK) Fail("out of memory");
    // Every way out from here, a throw included, frees zlib's state.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> release(&stream, inflateEnd);

    std::vector<std::uint8_t> content;
    std::array<std::uint8_t, BufferSize> buffer;
    while (true) {
        stream.next_out = buffer.data();
        stream.avail_out = BufferSize;
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends too early gives `Z_BUF_ERROR` without a message, hence the fallback
        // text. Empty data ends here too.
        if (status != Z_OK && status != Z_STREAM_END) Fail(stream.msg ? stream.msg : "the data is cut short");

        content.insert(content.end(), buffer.data(), stream.next_out);
        if (content.size() > maxSize) Fail("the content is too large");
        if (status == Z_STREAM_END) {
            // The reset keeps the input position, so the next member's output is appended to the
            // same content. Other trailing bytes are ignored.
            if (!AnotherMemberFollows(stream)) return content;
            inflateReset(&stream);
        }
    }
}

} // namespace Pelmar::Utils::GZip
