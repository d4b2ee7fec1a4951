/*
 * Keeps the current language code and its culture, one pair for each framework copy. A getter that
 * finds its value missing initialises both from the device: the system plug-in's answer comes
 * first, then the engine's language. `SetCurrent` replaces the pair, so a code set before the
 * first look-up keeps the device from being asked.
 */
#include "content/localization/Language.h"

#include <algorithm>
#include <stdexcept>

#include "content/twins/Language.h"
#include "core/native/NativeSystem.h"
#include "engine/device/Device.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::string_view SystemLanguages[] = {
    "af", "ar", "be", "bg", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr", "he", "hr", "hu", "id",
    "is", "it", "ja", "ko", "lt", "lv", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sv", "th", "tr", "uk", "vi", "zh"};

/// Other tags by which a system names one of those.
constexpr std::pair<std::string_view, std::string_view> OtherTags[] = {
    {"bs", "hr"}, {"in", "id"}, {"iw", "he"}, {"nn", "nb"}, {"no", "nb"}, {"sh", "hr"}, {"sr", "hr"}};

} // namespace

template <class Copy>
std::optional<std::string> Language<Copy>::_current;
template <class Copy>
std::optional<Culture> Language<Copy>::_culture;

template <class Copy>
std::string Language<Copy>::Current() {
    if (!_current) InitLanguageAndCulture();
    return *_current;
}

template <class Copy>
void Language<Copy>::SetCurrent(std::string code) {
    // The culture is worked out first because the last line moves `code` away.
    _culture = GetCulture(code);
    if (!_culture) _culture = GetCulture(Default);
    _current = std::move(code);
}

template <class Copy>
std::optional<Culture> Language<Copy>::Culture() {
    if (!_culture) InitLanguageAndCulture();
    return _culture;
}

template <class Copy>
void Language<Copy>::InitLanguageAndCulture() {
    _current = GetNativeOSLanguage().value_or(System());
    _culture = GetCulture(*_current);
}

template <class Copy>
std::string Language<Copy>::System() {
    const std::string tag = Strings::Lower(Device::Language());
    std::string language = tag.substr(0, tag.find_first_of("-_"));
    // "no_NO" has been cut to "no", which becomes "nb" here. English is not in the list of system
    // languages and so gives `Default`.
    for (const auto& [other, usual] : OtherTags) {
        if (language == other) language = usual;
    }
    return std::ranges::count(SystemLanguages, language) != 0 ? language : std::string{Default};
}

template <class Copy>
std::optional<std::string> Language<Copy>::GetNativeOSLanguage() {
    const std::string tag = NativeSystem::GetDeviceLanguage();
    if (tag.size() < 2) return std::nullopt;
    // The third character is taken to be the separator, whichever it is, and the letters keep
    // their case. A tag of two to four characters gives just its first two.
    return tag.size() < 5 ? tag.substr(0, 2) : tag.substr(0, 2) + "-" + tag.substr(3, 2);
}

template <class Copy>
std::optional<Culture> Language<Copy>::GetCulture(std::string_view code) {
    try {
        // Within this class `Culture` is the getter, so the type needs its namespace.
        return Pelmar::Culture::FromCode(code);
    } catch (const std::invalid_argument& failure) {
        Log::Error("Language : Verify your language string, could not create Culture from [{}] - {}", code,
                   failure.what());
        return std::nullopt;
    }
}

template class Language<HostCopy>;
template class Language<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
