/*
 * Fetches a JSON table of texts for the current language and answers look-ups from it. `Load`
 * applies the stored language, then awaits `LoadLanguage`, which runs `Fetching`; that picks the
 * asset service or a bundle by `loadMethod`. Both ways end in `Add`, which files the texts under
 * the language current at that moment, and `Load` judges success by whether that table exists.
 * Look-ups go through `GetLanguage`, which may switch the language, so a call to `Get` can change
 * what later calls use.
 */
#include "content/localization/LocalizationService.h"

#include "content/bundles/AssetBundleService.h"
#include "content/fetch/AssetService.h"
#include "content/twins/Language.h"
#include "core/results/NotSupported.h"
#include "core/twins/Error.h"
#include "core/twins/Json.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/StoredSettings.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::string_view PreferredLanguageKey = "Language";

} // namespace

template <class Copy>
void LocalizationService<Copy>::Describe(Type<LocalizationService>& type) {
    type.Field("loadMethod", &LocalizationService::loadMethod);
    type.Field("_pathFormat", &LocalizationService::_pathFormat);
}

template <class Copy>
std::string LocalizationService<Copy>::Get(std::string_view input) {
    if (input.empty()) return {};
    if (const Shared<LocalizationTable> table = GetLanguage()) return table->Localize(input);
    Log::Error("Default language [{}] not present in dictionary. Could not localize [{}]", Language<Copy>::Current(),
               input);
    return std::string{input};
}

// An exact match of the code wins. Otherwise "fr-ca" takes the first table whose code contains
// "fr", and making that code current lets the next look-up match exactly. The default is tried
// once: `recursed` stops a second switch when it has no table either.
template <class Copy>
Shared<LocalizationTable> LocalizationService<Copy>::GetLanguage(bool recursed) {
    const std::string current = Language<Copy>::Current();
    if (const Shared<LocalizationTable> table = FindTable(current)) return table;

    for (const Shared<LocalizationTable>& table : _localizedStrings) {
        if (current.size() < 2 || !Strings::Contains(table->LanguageCode(), current.substr(0, 2))) continue;
        Log::Info("Updated Language from [{}] to [{}]", current, table->LanguageCode());
        Language<Copy>::SetCurrent(table->LanguageCode());
        return table;
    }
    // With no tables at all the language is left as it is, so a look-up before loading does not
    // turn it into the default.
    if (recursed || _localizedStrings.empty()) return {};

    Log::Warning("[{}] Language Dictionary not found, switching language to Default [{}]", current,
                 Language<Copy>::Default);
    Language<Copy>::SetCurrent(std::string{Language<Copy>::Default});
    return GetLanguage(true);
}

template <class Copy>
Shared<LocalizationTable> LocalizationService<Copy>::FindTable(std::string_view languageCode) const {
    for (const Shared<LocalizationTable>& table : _localizedStrings) {
        if (table->LanguageCode() == languageCode) return table;
    }
    return {};
}

template <class Copy>
void LocalizationService<Copy>::Add(const std::string& languageCode, std::string key, std::string value) {
    // Codes are compared exactly, so "en-US" and "en-us" get a table each.
    if (!FindTable(languageCode)) _localizedStrings.push_back(MakeShared<LocalizationTable>(languageCode));
    FindTable(languageCode)->Set(std::move(key), std::move(value));
}

template <class Copy>
void LocalizationService<Copy>::Add(const std::string& languageCode, const JsonFields& fields) {
    if (!Accepts(languageCode)) return;
    for (const JsonFields::Field& field : fields) Add(languageCode, field.Key, field.Value.ToString());
}

template <class Copy>
void LocalizationService<Copy>::Add(const std::string& key, const std::string& value) {
    // Tables made later do not get this text, and without any table nothing is stored.
    for (const Shared<LocalizationTable>& table : _localizedStrings) table->Set(key, value);
}

template <class Copy>
void LocalizationService<Copy>::AddTable(std::string_view json) {
    try {
        Add(Language<Copy>::Current(), typename Copy::Json(json).Fields());
    } catch (const JsonFormatError& failure) {
        // The failure ends here as a line in the log; `Load` goes by whether there is a table.
        typename Copy::Error(Copy::ErrorType::BadJSON, failure.what()).Log("Language: " + Language<Copy>::Current());
    }
}

template <class Copy>
void LocalizationService<Copy>::LoadPreferredLanguage() {
    if (!StoredSettings::Has(PreferredLanguageKey)) return;
    Language<Copy>::SetCurrent(StoredSettings::GetString(PreferredLanguageKey));
}

template <class Copy>
Routine LocalizationService<Copy>::Load() {
    // Asked anew after each fetch, since the current language may have changed meanwhile. It wants
    // the exact code, not the two-letter match of a look-up. With `None` nothing is fetched, and
    // loading succeeds without a table.
    const auto hasTable = [this] { return loadMethod == LoadMethod::None || FindTable(Language<Copy>::Current()); };
    _progress = 0;
    _status = Status::Loading;
    LoadPreferredLanguage();
    co_await LoadLanguage();

    if (!hasTable()) {
        Log::Warning("{}{} as current language failed to exist: {}", FallbackWarning(), Language<Copy>::Default,
                     Language<Copy>::Current());
        // The new language has to be set before the second attempt, because `Fetching` takes its
        // path from it.
        Language<Copy>::SetCurrent(std::string{Language<Copy>::Default});
        co_await LoadLanguage();
    }
    if (!hasTable()) {
        const std::string code = Language<Copy>::Current();
        Log::Error("Unable to load localization for current language: {} [{}] via path format: {}", code,
                   EnumName(loadMethod), PathOf(code));
        _status = Status::Error;
        co_return;
    }
    _progress = 1;
    _status = Status::Complete;
}

template <class Copy>
Routine LocalizationService<Copy>::Fetching(std::function<void(float)> onDownloadProgress) {
    // Lower case is for the path only: "en-US" fetches "Data/Localization/en-us.json" under the
    // default format, but its table is filed as "en-US". The path is fixed here, before any wait.
    const std::string path = PathOf(Strings::Lower(Language<Copy>::Current()));
    if (loadMethod == LoadMethod::AssetService) {
        co_await WaitingFor<AssetService<Copy>>();
        // `WaitingFor` also returns when the service is missing, so its presence is checked before
        // use.
        if (Service<Copy>::template Has<AssetService<Copy>>()) co_await LoadingFromContent(path, onDownloadProgress);
    } else if (loadMethod == LoadMethod::AssetBundle) {
        co_await WaitingFor<IBundleSource<Copy>>();
        if (Service<Copy>::template Has<IBundleSource<Copy>>()) co_await LoadingFromBundle(path);
    } else if (loadMethod != LoadMethod::None) {
        throw NotSupported("Attempting to update our localization with unsupported: " + EnumName(loadMethod));
    }
}

/// Waits until the service is active. One that is missing is an error in the log, and is not waited for.
template <class Copy>
template <class Source>
Routine LocalizationService<Copy>::WaitingFor() {
    const Handle<Source> source = Service<Copy>::template Get<Source>();
    co_await Until{[&] { return !source || source->Active(); }};
    if (source) co_return;
    typename Copy::Error(Copy::ErrorType::MissingDependency, "[" + EnumName(loadMethod) + "]")
        .Log("Language: " + Language<Copy>::Current());
}

template <class Copy>
Routine LocalizationService<Copy>::LoadingFromContent(std::string path, std::function<void(float)> onProgress) {
    const auto add = [this](const Shared<typename Copy::Json>& table, const typename Copy::Error& error) {
        error.Log("Language: " + Language<Copy>::Current());
        if (table) Add(Language<Copy>::Current(), table->Fields());
    };
    return Service<Copy>::template Get<AssetService<Copy>>()->GetJson_Co(path, add, {}, onProgress);
}

// The lambda holds a bare `this` and is handed to a download that may report later, so it is
// wrapped in `WhileAlive`.
template <class Copy>
std::function<void(float)> LocalizationService<Copy>::ProgressSetter() {
    return this->WhileAlive([this](float progress) { _progress = progress; });
}

template <class Copy>
std::string LocalizationService<Copy>::PathOf(std::string_view languageCode) const {
    return Strings::ReplaceAll(_pathFormat, "{0}", languageCode);
}

template class LocalizationService<HostCopy>;
template class LocalizationService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

namespace Pelmar::Services {

Routine LocalizationService::LoadLanguage() {
    if (loadMethod != LoadMethod::None) Log::Info("Loading language: {}", Language::Current());
    // The empty callback leaves `_progress` alone while the asset service loads; the bundle route
    // passes `ProgressSetter` itself.
    co_await Fetching({});
}

bool LocalizationService::Accepts(const std::string& languageCode) const {
    // Guards the `Add` that takes JSON fields; the one for a single key does not ask.
    if (languageCode.empty()) Log::Error("Bad language code");
    return !languageCode.empty();
}

// The asset's text goes through `AddTable`, so malformed JSON is logged there and not thrown out
// of the callback.
Routine LocalizationService::LoadingFromBundle(std::string path) {
    const auto add = [this](const Shared<TextAsset>& table, const Error& error) {
        if (table) AddTable(table->Text());
        error.Log();
    };
    return Service::Get<AssetBundleService>()->LoadingAsset<TextAsset>(path, add, ProgressSetter());
}

VANTEL_TYPE(LocalizationService);

} // namespace Pelmar::Services
