/*
 * Finds loaded bundles and the assets in them, and copies text assets into the persistent folder.
 * Bundles are found either by name or by an asset path they contain, and both searches walk the
 * same filtered list of loaded bundles. Nothing is cached here: each search asks for the list
 * anew, so it sees bundles loaded or unloaded in the meantime. Saving goes through one method for
 * both the immediate and the asynchronous form, and a file that exists is never replaced.
 */
#include "content/bundles/BundleLookup.h"

#include "content/StoredPath.h"
#include "content/twins/AssetBundleService.h"
#include "engine/device/Storage.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Rules>
void BundleLookup<Rules>::Describe(Type<BundleLookup>& type) {
    type.Field("_bundleAssetOrigin", &BundleLookup::_bundleAssetOrigin);
}

template <class Rules>
std::vector<Shared<Bundle>> BundleLookup<Rules>::LoadedBundles() {
    std::vector<Shared<Bundle>> bundles = Bundles::Loaded();
    // Without this, an empty name would match a nameless bundle in `FindBundle`.
    std::erase_if(bundles, [](const Shared<Bundle>& bundle) { return bundle->Name().empty(); });
    return bundles;
}

template <class Rules>
Shared<Bundle> BundleLookup<Rules>::FindBundle(std::string_view name) {
    // Only the name asked for is lowered, so "Menu" finds "menu", but a bundle whose own name has
    // capitals is never found.
    const std::string lowerName = Strings::Lower(name);
    for (const Shared<Bundle>& bundle : LoadedBundles()) {
        if (bundle->Name() == lowerName) return bundle;
    }
    return {};
}

template <class Rules>
Shared<Bundle> BundleLookup<Rules>::FindBundleWith(std::string_view fullPath) {
    for (const Shared<Bundle>& bundle : LoadedBundles()) {
        if (bundle->Contains(fullPath)) return bundle;
    }
    return {};
}

template <class Rules>
Shared<Bundle> BundleLookup<Rules>::RequireBundleWith(std::string_view fullPath) {
    const Shared<Bundle> bundle = FindBundleWith(fullPath);
    // `Finding` uses `FindBundleWith` instead, since it reports the miss to its caller and needs
    // no log entry here.
    if (!bundle) Log::Error("Unable to find bundle for asset at {}", fullPath);
    return bundle;
}

template <class Rules>
std::string BundleLookup<Rules>::GetBundleWithAsset(std::string_view path) {
    const Shared<Bundle> bundle = FindBundleWith(path);
    return bundle ? bundle->Name() : "";
}

template <class Rules>
std::string BundleLookup<Rules>::PreparePath(std::string_view assetPath) const {
    // "Icons/Play" becomes "Assets/Icons/Play", which a second call leaves unchanged.
    if (Strings::Contains(assetPath, _bundleAssetOrigin)) return std::string{assetPath};
    return fmt::format("{}/{}", _bundleAssetOrigin, assetPath);
}

template <class Rules>
Routine BundleLookup<Rules>::LoadingAssetsOf(std::type_index type, std::string name,
                                             std::function<void(const AssetList&)> onComplete,
                                             ProgressCallback onProgress, TextCallback onError) {
    if (SimulateBundles)
        co_return onComplete(Device::IsEditor() ? LoadEditorAssets<Asset>(name) : ResourcesOf(type, name));

    const Shared<Bundle> bundle = FindBundle(name);
    // The caller hears of this through `onError` alone; `onComplete` is for a bundle that was
    // found, even if its list is empty.
    if (!bundle) co_return Notify(onError, Rules::ReportMissingBundle(Strings::Lower(name)));

    std::vector<AsyncResult<Shared<Asset>>> requests;
    // All requests start before the first wait, so they can load side by side.
    for (const std::string& path : bundle->PathsOf(type)) requests.push_back(bundle->LoadAsync<Asset>(path));

    AssetList assets;
    for (const auto& request : requests) {
        while (!request.Done()) {
            co_await NextFrame{};
            // The progress counts every finished request, not just those before the current one:
            // three of four give 0.75. Inside this loop there is at least one request, so the
            // division is sound.
            const auto done = std::ranges::count_if(requests, &AsyncResult<Shared<Asset>>::Done);
            Notify(onProgress, static_cast<float>(done) / static_cast<float>(requests.size()));
        }
        // Results keep the order of the paths, whichever finishes first. A request without an
        // asset is left out.
        if (request.Value()) assets.push_back(request.Value());
    }
    onComplete(assets);
}

template <class Rules>
AssetList BundleLookup<Rules>::ResourcesOf(std::type_index type, std::string_view bundle) {
    return Resources::LoadAll(type, fmt::format("{}{}", Rules::ResourceFolder, Strings::Lower(bundle)));
}

template <class Rules>
std::string BundleLookup<Rules>::GetSavedLocation(std::string_view filename) {
    const std::optional<std::string> stored = StoredPath(filename);
    return stored ? Storage::PersistentFolder() + "/" + *stored : "";
}

template <class Rules>
bool BundleLookup<Rules>::HasSaved(std::string_view filename) {
    std::error_code unreadable;
    // The overload with an error code does not throw. A refused name gives an empty location,
    // which is no regular file, so the answer is false.
    return std::filesystem::is_regular_file(GetSavedLocation(filename), unreadable);
}

template <class Rules>
std::string BundleLookup<Rules>::Save(const Shared<TextAsset>& asset, std::string_view filenameToSave) {
    const auto refuse = [](std::string_view why) {
        typename Rules::Copy::Error(Rules::Copy::ErrorType::InvalidAccess, why).Log();
        return "";
    };
    if (!asset) {
        Log::Error("Could not load TextAsset to save to disk!");
        return "";
    }
    const std::string target = GetSavedLocation(filenameToSave);
    if (target.empty()) return refuse(fmt::format("[{}] lies outside the local store", filenameToSave));
    try {
        // An existing file is kept without comparing its content, and its path is returned as if
        // it had just been written.
        if (!HasSaved(filenameToSave)) Files::WriteAtomically(target, asset->Content());
        return target;
    } catch (const std::system_error& failure) {
        // File system exceptions derive from `std::system_error`, so they end here as a logged
        // error and the empty text.
        return refuse(failure.what());
    }
}

template <class Rules>
std::string BundleLookup<Rules>::SaveAsset(std::string_view path, std::string_view filenameToSave) const {
    // Checking first means that a saved file needs neither its bundle nor the asset to be loaded.
    if (HasSaved(filenameToSave)) return GetSavedLocation(filenameToSave);
    return Save(LoadAsset<TextAsset>(path), filenameToSave);
}

template <class Rules>
void BundleLookup<Rules>::SaveAsset(std::string path, std::string filenameToSave, TextCallback onComplete) {
    // Here `onComplete` runs before this method returns; otherwise it runs from the routine, once
    // the asset has arrived or is known to be missing.
    if (HasSaved(filenameToSave)) return onComplete(GetSavedLocation(filenameToSave));
    // Both values are captured by copy, because the routine can outlive this call.
    const auto save = [filenameToSave, onComplete](const Shared<TextAsset>& asset) {
        onComplete(Save(asset, filenameToSave));
    };
    this->StartRoutine(LoadingText(std::move(path), save));
}

template class BundleLookup<Services::BundleRules>;
template class BundleLookup<Venturis::BundleRules>;

} // namespace Pelmar::Common
