#include "core/data/DataService.h"

#include <algorithm>

#include "core/results/NotSupported.h"
#include "core/twins/DataService.h"
#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::string_view NoDataPath =
    "DataService requires a DataPath attribute in order to know where it is located.";
constexpr std::string_view NoBundleService = "DataService requires an AssetBundleService.";

} // namespace

template <class Copy, class Family>
Routine DataService<Copy, Family>::Load() {
    const auto bundles = Service<Copy>::template Get<IBundleSource<Copy>>();
    if (!bundles) Error(Copy::ErrorType::MissingDependency, NoBundleService).Log();
    co_await Until{[&] { return !bundles || bundles->Active(); }};
}

template <class Copy, class Family>
void DataService<Copy, Family>::Cleanup() {
    _cache.clear();
    Flush();
}

template <class Copy, class Family>
std::vector<RequireService<Copy>> DataService<Copy, Family>::Requirements() const {
    return {RequireService<Copy>::template Of<IBundleSource<Copy>>()};
}

template <class Copy, class Family>
void DataService<Copy, Family>::UnloadAll(std::type_index type) {
    _cache.erase(type);
    Flush();
}

template <class Copy, class Family>
void DataService<Copy, Family>::Flush() {
    Bundles::ReleaseUnusedAssets();
}

template <class Copy, class Family>
Routine DataService<Copy, Family>::LoadingList(std::type_index type, const Family* path, ListCallback onResult) {
    if (const auto cached = _cache.find(type); cached != _cache.end()) {
        onResult(cached->second, {});
    } else if (!path) {
        onResult({}, Error(Copy::ErrorType::MissingDependency, NoDataPath));
    } else if (const auto* inBundle = dynamic_cast<const BundleData<Family>*>(path)) {
        co_await LoadingFromBundle(type, inBundle->Bundle, onResult);
    } else if (dynamic_cast<const ResourceData<Family>*>(path)) {
        LoadFromResources(type, path->Path, onResult);
    } else {
        throw NotSupported("Attempting to load data from a method that is undefined: " + TypeName(typeid(*path)));
    }
}

template <class Copy, class Family>
Routine DataService<Copy, Family>::LoadingFromBundle(std::type_index type, std::string bundle, ListCallback onResult) {
    const auto bundles = Service<Copy>::template Get<IBundleSource<Copy>>();
    if (!bundles) co_return onResult({}, Error(Copy::ErrorType::MissingDependency, NoBundleService));

    const auto onComplete = [&](const AssetList& assets) {
        _cache[type] = assets;
        onResult(assets, {});
    };
    const auto onError = [&](const std::string& text) { onResult({}, Error(Copy::ErrorType::BadFile, text)); };
    co_await bundles->LoadingAssetsOf(type, bundle, onComplete, {}, onError);
}

template <class Copy, class Family>
void DataService<Copy, Family>::LoadFromResources(std::type_index type, const std::string& folder,
                                                  const ListCallback& onResult) {
    const AssetList assets = Resources::LoadAll(type, folder);
    if (assets.empty()) return onResult(assets, Error(Copy::ErrorType::DoesNotExist));
    _cache[type] = assets;
    onResult(assets, {});
}

template <class Copy, class Family>
auto DataService<Copy, Family>::Pick(const AssetList& assets, const Error& error, std::string assetName)
    -> Operation<Copy, Shared<Asset>> {
    using Result = Operation<Copy, Shared<Asset>>;
    if (error.WasThrown()) return Result(nullptr, error);

    if (const std::size_t slash = assetName.rfind('/'); slash != assetName.npos) {
        assetName = Strings::ReplaceAll(assetName.substr(slash + 1), ".asset", "");
    }
    const auto found = std::ranges::find(assets, assetName, [](const Shared<Asset>& asset) { return asset->Name(); });
    if (found != assets.end()) return Result(*found);
    return Result(Copy::ErrorType::DoesNotExist, "Unable to find a data instance that matches name: " + assetName);
}

template class DataService<HostCopy, Pelmar::DataPath>;
template class DataService<Venturis::VenturisCopy, Venturis::DataPath>;

} // namespace Pelmar::Common

VANTEL_TYPE(DataService);
VANTEL_TYPE(Pelmar::Venturis::DataService);
