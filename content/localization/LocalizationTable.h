#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Pelmar::Common {

/// The texts of one language, by key.
class LocalizationTable {
public:
    static constexpr char RedirectionCharacter_Start = '<';
    static constexpr char RedirectionCharacter_End = '>';

    explicit LocalizationTable(std::string languageCode);

    const std::string& LanguageCode() const { return _languageCode; }

    /// Replaces the key's text if it has one.
    void Set(std::string key, std::string text);

    /// Follows a key to its text for as long as that is a key again, then replaces each `<key>` in the text likewise.
    /// Rich-text tags stay, and an unknown key loses its marks. A key that leads back to itself stands as it is, with
    /// a warning; so do the keys that remain once a look-up has passed more of them than any real text holds.
    std::string Localize(std::string_view input) const;

private:
    class Lookup;

    std::string _languageCode;
    std::unordered_map<std::string, std::string> _texts;
};

} // namespace Pelmar::Common
