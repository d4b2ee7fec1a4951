/*
 * Packs numbers into a run of bits and writes that run as Base64 text.
 */
#include "bridge/consent/ConsentBits.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/utils/extensions/Sequences.h"
#include "engine/runtime/Base64.h"

namespace Pelmar::Common {

void AppendBits(ConsentBits& bits, const ConsentBits& more) {
    bits.insert(bits.end(), more.begin(), more.end());
}

void AppendField(ConsentBits& bits, std::string_view field, std::int64_t value, int width) {
    // Six bits hold 0 to 63: 64 >> 6 is 1, so 64 throws.
    if (value < 0 || value >> width != 0) {
        throw std::out_of_range(
            fmt::format("The consent field [{}] has {} bits, and cannot hold [{}]", field, width, value));
    }
    AppendBits(bits, Extensions::ToBits(value, width));
}

std::string ToConsentString(const ConsentBits& bits) {
    Vantel::Bytes bytes((bits.size() + 7) / 8);
    // Bit 0 sets 0x80 of byte 0, and bit 9 sets 0x40 of byte 1. Ten bits thus take two bytes.
    for (std::size_t i = 0; i < bits.size(); ++i) bytes[i / 8] |= bits[i] ? 0x80 >> i % 8 : 0;

    std::string text = Vantel::ToBase64(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

} // namespace Pelmar::Common
