/*
 * Changes the case of UTF-8 text character by character; trimming, replacing and splitting work on
 * its bytes.
 */
#include "engine/runtime/Strings.h"

#include <utf8proc.h>

#include "engine/runtime/Bytes.h"

namespace Vantel::Strings {
namespace {

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        // A negative length marks bytes that are not UTF-8; one byte is then copied unchanged and
        // decoding resumes at the next.
        const auto length = utf8proc_iterate(AsBytes(text).data(), std::ssize(text), &character);
        if (length > 0) {
            utf8proc_uint8_t encoded[4];
            result.append(encoded, encoded + utf8proc_encode_char(map(character), encoded));
        } else {
            result += text.front();
        }
        text.remove_prefix(length > 0 ? length : 1);
    }
    return result;
}

} // namespace

std::string Lower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}
std::string Upper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Blanks);
    // For " a b " the first is 1 and the last is 3, so three characters remain. The result is a
    // view into the caller's text.
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty piece would be found at 0 forever, hence the test. Replacements are not searched
    // again: with "aa" to "b", "aaa" becomes "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", an empty piece and "b"; what follows the last separator is added after the
    // loop, even when empty.
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

} // namespace Vantel::Strings
