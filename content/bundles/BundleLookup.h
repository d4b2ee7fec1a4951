#pragma once

#include "content/Callbacks.h"
#include "core/data/IBundleSource.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Device.h"

namespace Pelmar::Common {

/// The half of the asset-bundle service that finds assets by path, in every bundle that anyone in the process has
/// loaded. Nothing here throws for a missing bundle or asset. `Rules` holds what the framework copies do differently.
template <class Rules>
class BundleLookup : public Service<typename Rules::Copy>, public IBundleSource<typename Rules::Copy> {
public:
    using TextCallback = std::function<void(const std::string&)>;
    template <class T>
    using ListCallback = std::function<void(const std::vector<Vantel::Shared<T>>&)>;

    /// The development switch that takes assets from the resource folder instead of from bundles.
    static constexpr bool SimulateBundles = false;

    static void Describe(Vantel::Type<BundleLookup>& type);

    /// A snapshot, in the order of loading.
    static std::vector<Vantel::Shared<Vantel::Bundle>> LoadedBundles();
    static bool IsLoaded(std::string_view bundle) { return static_cast<bool>(FindBundle(bundle)); }

    /// Puts "Assets/" in front, unless the path holds "Assets" anywhere.
    std::string PreparePath(std::string_view assetPath) const;
    /// The name of the first bundle that holds the full path, or the empty text.
    static std::string GetBundleWithAsset(std::string_view path);

    /// Empty when no bundle holds the path, which is logged, and when the asset is no `T`.
    template <class T>
    Vantel::Shared<T> LoadAsset(std::string_view path) const {
        const std::string fullPath = PreparePath(path);
        if (SimulateBundles) return LoadSimulated<T>(fullPath);
        const Vantel::Shared<Vantel::Bundle> bundle = RequireBundleWith(fullPath);
        return bundle ? bundle->Load<T>(fullPath) : nullptr;
    }

    /// Every `T` in the bundle of that name. Without such a bundle `onComplete` is not called.
    template <class T>
    Vantel::Routine LoadingAssets(std::string bundle, ListCallback<T> onComplete, ProgressCallback onProgress = {},
                                  TextCallback onError = {}) {
        const auto complete = [onComplete](const AssetList& assets) { onComplete(ListOf<T>(assets)); };
        return LoadingAssetsOf(typeid(T), std::move(bundle), complete, std::move(onProgress), std::move(onError));
    }
    template <class T>
    void LoadAssets(std::string bundle, ListCallback<T> onComplete) {
        this->StartRoutine(LoadingAssets<T>(std::move(bundle), std::move(onComplete)));
    }
    Vantel::Routine LoadingAssetsOf(std::type_index type, std::string bundle,
                                    std::function<void(const AssetList&)> onComplete, ProgressCallback onProgress,
                                    TextCallback onError) override;

    template <class T>
    static Vantel::Shared<T> LoadResourceAsset(std::string_view path) {
        return Vantel::Resources::Load<T>(Rules::ResourcePath(path));
    }
    template <class T>
    static std::vector<Vantel::Shared<T>> LoadResourceAssets(std::string_view bundle) {
        return ListOf<T>(ResourcesOf(typeid(T), bundle));
    }

    /// Only an editor has assets of its own, so these three find nothing.
    template <class T>
    static Vantel::Shared<T> LoadEditorAsset(std::string_view /*path*/) {
        return {};
    }
    template <class T>
    static std::vector<Vantel::Shared<T>> LoadEditorAssets(std::string_view /*bundle*/) {
        return {};
    }
    static std::string FindEditorAssetsBundle(std::string_view /*path*/) { return {}; }

    /// These copy a text asset into the persistent data folder, unless the file is there already, and give the file's
    /// path. After a failure, which is logged, they give the empty text.
    std::string SaveAsset(std::string_view path, std::string_view filenameToSave) const;
    void SaveAsset(std::string path, std::string filenameToSave, TextCallback onComplete);
    static std::string Save(const Vantel::Shared<Vantel::TextAsset>& asset, std::string_view filenameToSave);

    static bool HasSaved(std::string_view filename);
    /// The empty text for a name that would leave the persistent data folder.
    static std::string GetSavedLocation(std::string_view filename);

protected:
    /// Why a look-up gave no asset.
    enum class Miss { None, NoResource, NoBundle, OtherType };
    template <class T>
    using Finder = std::function<void(const Vantel::Shared<T>&, Miss)>;

    /// The asynchronous look-up, which each copy reports in its own way.
    template <class T>
    Vantel::Routine Finding(std::string fullPath, Finder<T> onComplete, ProgressCallback onProgress) {
        if (SimulateBundles) {
            const Vantel::Shared<T> asset = LoadSimulated<T>(fullPath);
            co_return onComplete(asset, asset || Vantel::Device::IsEditor() ? Miss::None : Miss::NoResource);
        }
        const Vantel::Shared<Vantel::Bundle> bundle = FindBundleWith(fullPath);
        if (!bundle) co_return onComplete({}, Miss::NoBundle);

        const auto request = bundle->LoadAsync<T>(fullPath);
        while (!request.Done()) {
            co_await Vantel::NextFrame{};
            Notify(onProgress, request.Progress());
        }
        Notify(onProgress, 1.0f);
        onComplete(request.Value(), request.Value() ? Miss::None : Miss::OtherType);
    }

    /// The copy's own `LoadingAsset`, for `SaveAsset`.
    virtual Vantel::Routine LoadingText(std::string path,
                                        std::function<void(const Vantel::Shared<Vantel::TextAsset>&)> onComplete) = 0;

    static Vantel::Shared<Vantel::Bundle> FindBundle(std::string_view name);

private:
    template <class T>
    static Vantel::Shared<T> LoadSimulated(std::string_view fullPath) {
        return Vantel::Device::IsEditor() ? LoadEditorAsset<T>(fullPath) : LoadResourceAsset<T>(fullPath);
    }

    static Vantel::Shared<Vantel::Bundle> FindBundleWith(std::string_view fullPath);
    static Vantel::Shared<Vantel::Bundle> RequireBundleWith(std::string_view fullPath);
    static AssetList ResourcesOf(std::type_index type, std::string_view bundle);

    std::string _bundleAssetOrigin = "Assets";
};

} // namespace Pelmar::Common
