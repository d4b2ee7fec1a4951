/*
 * Converts between UTF-8 and whole code points with utf8proc.
 */
#include "engine/canvas/text/Unicode.h"

#include <utf8proc.h>

namespace Vantel {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto length = utf8proc_iterate(bytes, utf8proc_ssize_t(text.size()), &character);
        characters += length > 0 ? char32_t(character) : Replacement;
        // Skipping a single byte after an error keeps the loop moving and lets it pick up at the
        // next valid character: 'A', 0xFF, 'B' gives three characters.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        utf8proc_uint8_t bytes[4];
        encoded.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
    }
    return encoded;
}

} // namespace Vantel
