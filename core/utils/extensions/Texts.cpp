/*
 * Writes vectors and colours as text, wraps text in rich-text tags and reads hexadecimal colours.
 * A float colour goes through `Color32`, so both kinds share one layout of digits. The tag
 * functions insert their text unchanged, so tags within it stay tags.
 */
#include "core/utils/extensions/Texts.h"

#include <charconv>

#include "core/json/JsonWriter.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Extensions {

std::string Log(Vec3 vector) {
    using Common::GeneralNumber;
    return fmt::format("({}, {}, {})", GeneralNumber(vector.x), GeneralNumber(vector.y), GeneralNumber(vector.z));
}

std::string ToRichTextColor(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", ToHex(color), text);
}

std::string ToRichTextSize(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string ToRichTextItalic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

std::string ToRichTextBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string ToHex(Color color) {
    // Without the clamp, a channel of 1.2 would become 306, which does not fit a byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(TruncateToInt(Clamp01(channel) * 255)); };
    return ToHex(Color32{byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
}

std::string ToHex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

Color32 ToColor(std::string_view text) {
    if (text.empty()) {
        Vantel::Log::Error("String is not a Hex Color");
        return {255, 0, 255, 255};
    }

    const std::string digits = Strings::ReplaceAll(Strings::ReplaceAll(text, "0x", ""), "#", "");
    const auto pairAt = [&](size_t start) {
        std::uint8_t byte = 0;
        const size_t end = start + 2;
        // The length is tested first, so that no index passes the end. Parsing stops at the first
        // character that is no digit, so "1G" ends early and is refused.
        if (end > digits.size() || std::from_chars(&digits[start], &digits[end], byte, 16).ptr != &digits[end]) {
            throw std::invalid_argument(fmt::format("[{}] is not a hexadecimal colour", text));
        }
        return byte;
    };
    // Six digits give an opaque colour: "FF8000" is 255, 128, 0, 255.
    return {pairAt(0), pairAt(2), pairAt(4), digits.size() == 8 ? pairAt(6) : std::uint8_t{255}};
}

} // namespace Pelmar::Extensions
