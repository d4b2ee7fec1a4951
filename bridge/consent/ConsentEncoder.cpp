/*
 * Builds a consent string from numbers, a language and a list of purposes. Encode writes them at
 * fixed widths in a fixed order, adds what GetConsentInfo returns and turns the bits into text.
 * Fields carry no names in the result, so a change of order or width shifts the meaning of what
 * follows.
 */
#include "bridge/consent/ConsentEncoder.h"

#include "content/localization/Language.h"
#include "content/localization/LocalizationService.h"
#include "core/json/Json.h"
#include "core/twins/Json.h"
#include "core/twins/VenturisCopy.h"
#include "core/utils/extensions/Sequences.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
ConsentEncoder<Copy>::ConsentEncoder(ConsentEncoding encodingType, int version, int cmpId, int cmpVersion,
                                     int consentScreen, std::string consentLanguage, int vendorListVersion,
                                     std::vector<bool> purposesAllowed, int maxVendorId)
    : _version(version),
      _cmpId(cmpId),
      _cmpVersion(cmpVersion),
      _consentScreen(consentScreen),
      _consentLanguage(std::move(consentLanguage)),
      _vendorListVersion(vendorListVersion),
      _purposesAllowed(std::move(purposesAllowed)),
      _maxVendorId(maxVendorId),
      _encodingType(encodingType) {
    // Purposes missing from a short list count as not allowed. Without the filling, the fields
    // after them would move forward.
    Extensions::Resize(_purposesAllowed, PurposeCount, false);
}

// The "consent-lang" entry is a localization key, not a code: its text is looked up and cut to two
// characters, so the localization service has to be there already.
template <class Copy>
ConsentEncoder<Copy>::ConsentEncoder(ConsentEncoding encodingType, const Json& json)
    : ConsentEncoder(
          encodingType, json.ToInt("version"), json.ToInt("cmp-id"), json.ToInt("cmp-version"),
          json.ToInt("consent-screen"),
          Service<Copy>::template Get<LocalizationService<Copy>>()->Get(json.ToString("consent-lang")).substr(0, 2),
          json.ToInt("vendor-list-version"), json.template ToArray<bool>("purposes-allowed"),
          json.ToInt("max-vendor-id")) {}

template <class Copy>
std::string ConsentEncoder<Copy>::Encode(std::int64_t decisecondsSinceEpoch) const {
    // AppendBits checks no width, unlike AppendField, so a list that is too long has to be caught
    // here.
    if (_purposesAllowed.size() > PurposeCount) throw std::out_of_range("A consent string has at most 24 purposes");

    ConsentBits bits;
    AppendField(bits, "Version", _version, 6);
    AppendField(bits, "Created", decisecondsSinceEpoch, 36);
    AppendField(bits, "LastUpdated", decisecondsSinceEpoch, 36);
    AppendField(bits, "CmpId", _cmpId, 12);
    AppendField(bits, "CmpVersion", _cmpVersion, 12);
    AppendField(bits, "ConsentScreen", _consentScreen, 6);
    AppendBits(bits, GetLanguageCodeBits());
    AppendField(bits, "VendorListVersion", _vendorListVersion, 12);
    AppendBits(bits, _purposesAllowed);
    AppendField(bits, "MaxVendorId", _maxVendorId, 16);
    bits.push_back(_encodingType == ConsentEncoding::Range);
    AppendBits(bits, GetConsentInfo());
    return ToConsentString(bits);
}

template <class Copy>
ConsentBits ConsentEncoder<Copy>::GetLanguageCodeBits() const {
    std::string_view language = _consentLanguage;
    // Too short a language falls back to the default, while two characters that are not letters
    // throw below.
    if (language.size() < 2) {
        Log::Error("Invalid GDPR Consent Language Identifier - assigning default");
        language = Language<Copy>::Default;
    }
    if (language.size() > 2) Log::Warning("GDPR Consent Language Identifier is too long, using first 2 characters");

    ConsentBits bits;
    for (const char letter : Strings::Upper(language.substr(0, 2))) {
        // AppendField alone would not catch this: '[' lies 26 after 'A' and fits into six bits.
        if (letter < 'A' || letter > 'Z')
            throw std::out_of_range(fmt::format("The consent language [{}] is not two letters", language));
        // A is 0 and Z is 25, so "en" becomes 4 and 13, written as 000100 001101.
        AppendField(bits, "ConsentLanguage", letter - 'A', 6);
    }
    return bits;
}

template <class Copy>
ConsentBits ConsentEncoder<Copy>::Padded(ConsentBits vendorSection) {
    // Adds one to eight zero bits: a total of 173 gets 3 and ends at 176, while a total of 176
    // gets a whole zero byte. CommonFieldsBitSize has to match what Encode writes before this
    // section.
    vendorSection.resize(vendorSection.size() + 8 - (CommonFieldsBitSize + vendorSection.size()) % 8);
    return vendorSection;
}

template class ConsentEncoder<HostCopy>;
template class ConsentEncoder<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
