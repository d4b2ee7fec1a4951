/*
 * Turns a language code such as "en-us" into a language and a region. The code is lowered and
 * split at its hyphens, and each piece is checked as a subtag before it is used. A table of usual
 * cultures supplies the region where the code names none.
 */
#include "content/localization/Culture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Strings.h"

namespace Pelmar {
using namespace Vantel;

namespace {

constexpr std::string_view UsualCultures[] = {"af-ZA", "ar-SA", "be-BY", "bg-BG", "ca-ES", "cs-CZ", "da-DK", "de-DE",
                                              "el-GR", "en-US", "es-ES", "et-EE", "eu-ES", "fi-FI", "fo-FO", "fr-FR",
                                              "he-IL", "hr-HR", "hu-HU", "id-ID", "is-IS", "it-IT", "ja-JP", "ko-KR",
                                              "lt-LT", "lv-LV", "nb-NO", "nl-NL", "pl-PL", "pt-BR", "ro-RO", "ru-RU",
                                              "sk-SK", "sl-SI", "sv-SE", "th-TH", "tr-TR", "uk-UA", "vi-VN", "zh-CN"};

constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view LettersAndDigits = "abcdefghijklmnopqrstuvwxyz0123456789";

bool IsSubtag(std::string_view subtag, std::string_view alphabet, std::size_t shortest, std::size_t longest) {
    return subtag.size() >= shortest && subtag.size() <= longest && subtag.find_first_not_of(alphabet) == subtag.npos;
}

std::string UsualRegion(const std::string& language) {
    // The hyphen makes the whole language match: "de" looks for "de-" and gets "DE" from "de-DE".
    const std::string prefix = language + "-";
    const auto found = std::ranges::find_if(UsualCultures, [&](auto name) { return name.starts_with(prefix); });
    return found == std::end(UsualCultures) ? "" : std::string{found->substr(prefix.size())};
}

} // namespace

Culture Culture::FromCode(std::string_view code) {
    const std::vector<std::string> subtags = Strings::Split(Strings::Lower(code), '-');
    // Only hyphens split, so "en_US" arrives here in one piece and is refused.
    if (!IsSubtag(subtags.front(), Letters, 2, 3)) throw std::invalid_argument("it names no language");

    // The usual region goes in first, and a two-letter subtag then replaces it: "zh-Hant-TW"
    // starts with "CN", passes over "hant" and ends with "TW".
    Culture culture{subtags.front(), UsualRegion(subtags.front())};
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        if (!IsSubtag(subtags[i], LettersAndDigits, 1, 8)) throw std::invalid_argument("it is no language tag");
        if (IsSubtag(subtags[i], Letters, 2, 2)) culture.Region = Strings::Upper(subtags[i]);
    }
    return culture;
}

} // namespace Pelmar
