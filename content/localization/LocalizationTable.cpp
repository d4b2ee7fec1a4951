/*
 * Turns a key, or a text with `<key>` tokens, into finished text. `Localize` makes a `Lookup` for
 * each call, whose `Resolve` and `ReplaceTokens` lead back to each other: with "title" as "Play
 * <game>" and "game" as "Chess", the input "title" gives "Play Chess". The `Lookup` carries the
 * keys being resolved and a count of those followed, which together bound the recursion.
 */
#include "content/localization/LocalizationTable.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

namespace Pelmar::Common {
using namespace Vantel;

namespace {

constexpr std::size_t InitialCapacity = 200;

/// A table may be downloaded, and thirty texts that each embed the next one twice would otherwise make a gigabyte.
constexpr int MaxKeysPerLookup = 1000;

bool IsRichTextTag(std::string_view token) {
    constexpr std::array WholeTags = {"i", "/i", "b", "/b"};
    // Looked for anywhere in the token, since a tag can carry a value, as in "size=20". A key that
    // contains one of these is therefore not replaced as a token.
    constexpr std::array TagPieces = {"size=", "/size", "color=", "/color"};
    return std::ranges::find(WholeTags, token) != WholeTags.end() ||
           std::ranges::any_of(TagPieces, [&](const char* piece) { return Strings::Contains(token, piece); });
}

} // namespace

/// One call of `Localize`.
class LocalizationTable::Lookup {
public:
    explicit Lookup(const LocalizationTable& table) : _texts(table._texts) {}

    std::string Resolve(const std::string& input) {
        if (input.empty()) return {};
        const auto found = _texts.find(input);
        if (found == _texts.end()) return ReplaceTokens(input);
        if (!MayFollow(input)) return input;

        _passed.push_back(found->first);
        std::string text = Resolve(found->second);
        // Only keys still being resolved count as a loop, so one text may use the same key twice
        // side by side.
        _passed.pop_back();
        return text;
    }

private:
    bool MayFollow(const std::string& key) {
        // The count covers the whole call and never goes down: key 1001 logs the one warning, and
        // it and any later ones stand unresolved.
        if (++_followed > MaxKeysPerLookup) {
            if (_followed == MaxKeysPerLookup + 1) Log::Warning("Too many localisation keys in one text at [{}]", key);
            return false;
        }
        if (std::ranges::find(_passed, key) == _passed.end()) return true;
        Log::Warning("Localisation key [{}] leads back to itself", key);
        return false;
    }

    std::string ReplaceTokens(std::string_view text) {
        // The zero ends the set of characters for `find_first_of`; it is not looked for itself.
        constexpr char TokenEnds[] = {RedirectionCharacter_End, '\n', '\0'};
        std::string result;
        for (std::size_t open; (open = text.find(RedirectionCharacter_Start)) != text.npos;) {
            const std::size_t close = text.find_first_of(TokenEnds, open);
            if (close == text.npos) break;

            const std::string token{text.substr(open + 1, close - open - 1)};
            // A line break before the closing mark means that the "<" was plain text, which is
            // copied along with the break.
            if (text[close] == '\n' || IsRichTextTag(token)) {
                result += text.substr(0, close + 1);
            } else {
                result += text.substr(0, open);
                result += ResolveToken(token);
            }
            text.remove_prefix(close + 1);
        }
        return result.append(text);
    }

    std::string ResolveToken(const std::string& token) {
        // `Resolve` would take an unknown token for plain text, so it is caught here with a
        // warning.
        if (_texts.contains(token)) return Resolve(token);
        Log::Warning("AssetService.Get: {} not found", token);
        return token;
    }

    const std::unordered_map<std::string, std::string>& _texts;
    std::vector<std::string_view> _passed; ///< The keys on the way to the text at hand.
    int _followed = 0;
};

LocalizationTable::LocalizationTable(std::string languageCode) : _languageCode(std::move(languageCode)) {
    _texts.reserve(InitialCapacity);
}

void LocalizationTable::Set(std::string key, std::string text) {
    _texts.insert_or_assign(std::move(key), std::move(text));
}

std::string LocalizationTable::Localize(std::string_view input) const {
    return Lookup{*this}.Resolve(std::string{input});
}

} // namespace Pelmar::Common
