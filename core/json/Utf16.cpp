/*
 * Converts between UTF-8 and UTF-16 one code point at a time. `FromUtf8` takes code points off the
 * front of its view until none is left, and splits the large ones into two units; `ToUtf8` joins
 * such pairs again. Both treat half a pair on its own as malformed.
 */
#include "core/json/Utf16.h"

#include <array>
#include <bit>

namespace Pelmar::Common::Utf16 {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstHigh = 0xD800;
constexpr char32_t FirstLow = 0xDC00;
constexpr char32_t FirstPaired = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;
/// By the number of continuation bytes.
constexpr std::array<char32_t, 4> Smallest{0, 0x80, 0x800, FirstPaired};
constexpr std::array<char32_t, 4> LeadMark{0, 0xC0, 0xE0, 0xF0};

bool IsHigh(char32_t unit) {
    return (unit & ~0x3FFu) == FirstHigh;
}

bool IsLow(char32_t unit) {
    return (unit & ~0x3FFu) == FirstLow;
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 has three, so two more bytes follow. A
    // single one marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so the next call starts with it and no valid
        // character is lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The lower bound refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
    // must reach.
    const bool valid = code >= Smallest[length - 1] && code <= LastCodePoint && !IsHigh(code) && !IsLow(code);
    return valid ? code : Replacement;
}

namespace {

void AppendCodePoint(std::string& text, char32_t code) {
    size_t more = Smallest.size() - 1;
    while (code < Smallest[more]) --more;
    text += static_cast<char>(LeadMark[more] | code >> 6 * more);
    while (more-- > 0) text += static_cast<char>(0x80 | (code >> 6 * more & 0x3F));
}

} // namespace

std::u16string FromUtf8(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < FirstPaired) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 becomes D83D DE00.
            units += static_cast<char16_t>(FirstHigh + ((code - FirstPaired) >> 10));
            units += static_cast<char16_t>(FirstLow + (code & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (IsHigh(code) && i + 1 < units.size() && IsLow(units[i + 1])) {
            code = FirstPaired + ((code - FirstHigh) << 10) + (units[++i] - FirstLow);
        }
        AppendCodePoint(text, IsHigh(code) || IsLow(code) ? Replacement : code);
    }
    return text;
}

} // namespace Pelmar::Common::Utf16
