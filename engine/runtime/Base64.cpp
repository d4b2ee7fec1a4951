/*
 * Encodes three bytes at a time as four letters, filling a short last group with zero bits.
 */
#include "engine/runtime/Base64.h"

namespace Vantel {

std::string ToBase64(ByteView bytes) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < left ? bytes[at + i] : 0);
        // With one byte left, only i = 0 and 1 give letters: 0x4D becomes "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= left ? Alphabet[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

} // namespace Vantel
