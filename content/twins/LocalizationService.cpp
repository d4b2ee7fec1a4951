#include "content/twins/LocalizationService.h"

#include "content/twins/AssetBundleService.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

Routine LocalizationService::LoadLanguage() {
    Log::Info("Loading language: {}", Language::Current());
    co_await Fetching(ProgressSetter());
}

Routine LocalizationService::LoadingFromBundle(std::string path) {
    return Service::Get<AssetBundleService>()->LoadingAsset<TextAsset>(
        path, [this](const Shared<TextAsset>& table) { AddTable(table->Text()); }, {},
        [](const std::string& error) { Log::Error("Error attempting to load language: {}", error); });
}

VANTEL_TYPE(LocalizationService);

} // namespace Pelmar::Venturis
