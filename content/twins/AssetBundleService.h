#pragma once

#include "content/bundles/AssetBundleService.h"
#include "content/twins/ILoadableService.h"
#include "core/twins/Error.h"

namespace Pelmar::Venturis {

/// As `Services::BundleRules`.
struct BundleRules {
    using Copy = VenturisCopy;

    using Failure = std::string;
    static Failure FailureOf(const Pelmar::Error& /*error*/, std::string_view text) { return std::string{text}; }

    static constexpr bool UnloadsByDefault = true;
    static constexpr Vantel::LogLevel AlreadyLoadedLevel = Vantel::LogLevel::Info;
    static std::string NoBundleMessage(const std::string& path);
    static std::string ReportMissingBundle(const std::string& name);

    static constexpr std::string_view ResourceFolder = "AssetBundles/";
    static std::string ResourcePath(std::string_view fullPath);
};

/// As the host's, but a failure is logged and goes to `onError` as a text.
class AssetBundleService final : public Common::BundleLoader<BundleRules> {
public:
    template <class T>
    using AssetCallback = std::function<void(const Vantel::Shared<T>&)>;

    /// Calls either `onComplete` or `onError`, which may be empty.
    template <class T>
    Vantel::Routine LoadingAsset(std::string path, AssetCallback<T> onComplete,
                                 Common::ProgressCallback onProgress = {}, TextCallback onError = {}) {
        const std::string fullPath = PreparePath(path);
        const auto report = [fullPath, onComplete, onError](const Vantel::Shared<T>& asset, Miss miss) {
            if (miss == Miss::None) return onComplete(asset);
            Common::Notify(onError, Report(miss, fullPath, typeid(T)));
        };
        return Finding<T>(fullPath, report, std::move(onProgress));
    }

    using BundleLoader::LoadAsset;
    template <class T>
    void LoadAsset(std::string path, AssetCallback<T> onComplete, Common::ProgressCallback onProgress = {},
                   TextCallback onError = {}) {
        StartRoutine(LoadingAsset<T>(std::move(path), onComplete, onProgress, onError));
    }

private:
    static std::string Report(Miss miss, const std::string& fullPath, const std::type_info& type);

    Vantel::Routine LoadingText(std::string path, AssetCallback<Vantel::TextAsset> onComplete) override;
};

} // namespace Pelmar::Venturis
