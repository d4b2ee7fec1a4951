/*
 * Splits UTF-8 into views of single code points and sorts them into classes by their Unicode
 * category. Both tests look only at the first code point of what they are given.
 */
#include "engine/runtime/Characters.h"

#include <algorithm>

#include <utf8proc.h>

#include "engine/runtime/Bytes.h"

namespace Vantel::Characters {
namespace {

struct Decoded {
    utf8proc_int32_t code = -1;
    std::size_t length = 1;
};

Decoded DecodeFirst(std::string_view text) {
    Decoded first;
    // utf8proc returns a negative length for malformed bytes; raising it to 1 makes the loop in
    // `Of` always advance. The code is then -1, whose category is unassigned, so both tests say
    // no.
    first.length = std::max<utf8proc_ssize_t>(utf8proc_iterate(AsBytes(text).data(), std::ssize(text), &first.code), 1);
    return first;
}

} // namespace

// The views point into `text`, whose bytes must outlive them.
std::vector<std::string_view> Of(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) text.remove_prefix(characters.emplace_back(text.substr(0, DecodeFirst(text).length)).size());
    return characters;
}

bool IsWhiteSpace(std::string_view character) {
    constexpr utf8proc_int32_t NextLine = 0x85;
    const utf8proc_int32_t code = DecodeFirst(character).code;
    const utf8proc_category_t category = utf8proc_category(code);
    return (code >= '\t' && code <= '\r') || code == NextLine ||
           (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

bool IsWordCharacter(std::string_view character) {
    const utf8proc_category_t category = utf8proc_category(DecodeFirst(character).code);
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_MN) || category == UTF8PROC_CATEGORY_ND ||
           category == UTF8PROC_CATEGORY_PC;
}

} // namespace Vantel::Characters
