#pragma once

#include <vector>

#include "content/ILoadableService.h"
#include "content/localization/Language.h"
#include "content/localization/LocalizationTable.h"
#include "core/services/Service.h"

namespace Pelmar::Common {

class JsonFields;

/// Holds a table of texts for each language code, and localises from that of `Language::Current`. Its load phase
/// fetches that table, or else the default language's.
///
/// Where there is no table for the current language, a look-up switches the language for everyone: to the first table
/// whose code holds the same two letters, or else to the default.
template <class Copy>
class LocalizationService : public Service<Copy>, public ILoadableService<Copy> {
public:
    enum class LoadMethod { None, AssetService, AssetBundle };

    static void Describe(Vantel::Type<LocalizationService>& type);

    /// The text for a key, or the input with its `<key>` tokens replaced (`LocalizationTable::Localize`). Without any
    /// table it logs an error and returns the input.
    std::string Get(std::string_view input);
    /// Empty when no table will do.
    Vantel::Shared<LocalizationTable> GetLanguage(bool recursed = false);

    /// These make the language's table if there is none, and replace a key's earlier text.
    void Add(const std::string& languageCode, std::string key, std::string value);
    void Add(const std::string& languageCode, const JsonFields& fields);
    /// To every table there is.
    void Add(const std::string& key, const std::string& value);

    float Progress() const override { return _progress; }
    Common::Status Status() const override { return _status; }
    /// The tables stay.
    void Retry() override { this->Reload(); }

    /// Makes the stored setting "Language", if there is one, the current language.
    static void LoadPreferredLanguage();
    /// Fetches the current language's table, and files it under the code that is current when it arrives.
    virtual Vantel::Routine LoadLanguage() = 0;

    LoadMethod loadMethod = LoadMethod::None;

protected:
    Vantel::Routine Load() override;
    void Setup() override { _localizedStrings.clear(); }
    void Cleanup() override {}

    /// How the warning begins that the current language has no table.
    virtual std::string_view FallbackWarning() const = 0;
    /// Whether `Add` takes fields under this code.
    virtual bool Accepts(const std::string& /*languageCode*/) const { return true; }
    /// Runs when the asset-bundle service is active, and ends in `AddTable` or a line in the log.
    virtual Vantel::Routine LoadingFromBundle(std::string path) = 0;

    /// By `loadMethod`. `onDownloadProgress` may be empty.
    Vantel::Routine Fetching(std::function<void(float)> onDownloadProgress);
    void AddTable(std::string_view json);
    std::function<void(float)> ProgressSetter();

private:
    template <class Source>
    Vantel::Routine WaitingFor();
    Vantel::Routine LoadingFromContent(std::string path, std::function<void(float)> onProgress);
    Vantel::Shared<LocalizationTable> FindTable(std::string_view languageCode) const;
    std::string PathOf(std::string_view languageCode) const;

    std::string _pathFormat = "Data/Localization/{0}.json";
    std::vector<Vantel::Shared<LocalizationTable>> _localizedStrings; ///< In the order of their making.
    float _progress = 0;
    Common::Status _status = Common::Status::Inactive;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

class LocalizationService final : public Common::LocalizationService<HostCopy> {
public:
    Vantel::Routine LoadLanguage() override;

private:
    std::string_view FallbackWarning() const override { return "Switching to Default language: "; }
    bool Accepts(const std::string& languageCode) const override;
    Vantel::Routine LoadingFromBundle(std::string path) override;
};

} // namespace Pelmar::Services
