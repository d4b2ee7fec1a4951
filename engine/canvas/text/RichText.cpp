/*
 * Splits marked-up text into the characters to show and a style for each. One pass walks the
 * decoded text and offers what follows each '<' to `OpenTags`. A tag it accepts changes the open
 * styles and is dropped; anything else is shown. Every shown character takes a snapshot of the
 * styles open at that point, so `characters` and `styles` stay equally long, and the layout
 * indexes both alike.
 */
#include "engine/canvas/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/canvas/text/Unicode.h"
#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

constexpr std::size_t LongestTag = std::string_view("<color=#RRGGBBAA>").size();
constexpr unsigned LargestSize = 2000;

// The whole of `digits` must be a number that fits: "24px", "-5" and an empty string all give
// nothing.
std::optional<unsigned> ParseNumber(std::string_view digits) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    return number;
}

/// The tags that are open at a point of the text, outermost first.
class OpenTags {
public:
    TextStyle Style() const {
        TextStyle style{_bold > 0, _italic > 0};
        if (!_sizes.empty()) style.size = _sizes.back();
        if (!_colors.empty()) style.color = _colors.back();
        return style;
    }

    /// False for what is no tag, or closes none.
    bool Apply(std::string_view tag) {
        // Bold and italic are counted, so in "<b><b>x</b>y" the y is still bold.
        if (tag == "b") return ++_bold;
        if (tag == "i") return ++_italic;
        // The count is tested before it is lowered, so a stray closing tag leaves it at 0 and is
        // shown as text.
        if (tag == "/b") return _bold > 0 && _bold--;
        if (tag == "/i") return _italic > 0 && _italic--;
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        if (tag.starts_with("size=")) {
            const auto size = ParseNumber(tag.substr(5));
            // A size of 0 becomes 1, and 9999 becomes 2000.
            if (size) _sizes.push_back(float(std::clamp(*size, 1u, LargestSize)));
            return size.has_value();
        }
        if (tag.starts_with("color=")) {
            const auto color = Color::FromHex(tag.substr(6));
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        return false;
    }

private:
    static bool Close(auto& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    int _bold = 0;
    int _italic = 0;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
};

} // namespace

StyledText ParseRichText(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    StyledText styled;
    OpenTags tags;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '<') {
            const auto ahead = std::u32string_view(source).substr(i, LongestTag);
            const std::size_t end = ahead.find('>');
            // In "<3 <b>" the first '<' finds the '>' of the tag, but "3 <b" is refused, so the
            // later "<b>" still gets its own turn.
            if (end != ahead.npos && tags.Apply(Strings::Lower(EncodeUtf8(ahead.substr(1, end - 1))))) {
                // This stops on the '>', and the loop's own step passes it.
                i += end;
                continue;
            }
        }
        styled.characters += source[i];
        styled.styles.push_back(tags.Style());
    }
    return styled;
}

StyledText ParsePlainText(std::string_view text) {
    StyledText styled{DecodeUtf8(text)};
    styled.styles.resize(styled.characters.size());
    return styled;
}

} // namespace Vantel
