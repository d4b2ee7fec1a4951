#pragma once

#include "content/bundles/BundleLoader.h"
#include "core/results/Error.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Log.h"

namespace Pelmar::Services {

/// What the host copy of the asset-bundle service does in its own way.
struct BundleRules {
    using Copy = HostCopy;

    /// What `onError` hears of a bundle that could not be loaded.
    using Failure = Error;
    static Failure FailureOf(const Error& error, std::string_view /*text*/) { return error; }

    static constexpr bool UnloadsByDefault = false;
    static constexpr Vantel::LogLevel AlreadyLoadedLevel = Vantel::LogLevel::Warning;
    static std::string NoBundleMessage(const std::string& path);
    /// The text for `onError`.
    static std::string ReportMissingBundle(const std::string& name);

    /// Where a bundle's assets lie in the resource folder, for `SimulateBundles`.
    static constexpr std::string_view ResourceFolder = "Data/";
    static std::string ResourcePath(std::string_view fullPath);
};

/// Loads bundles (`BundleLoader`), remembers their versions (`BundleVersions`) and finds assets (`BundleLookup`).
///
///     co_await bundles->LoadingAsset<Sprite>("Icons/Play", [&](const Shared<Sprite>& icon, const Error& error) {});
class AssetBundleService final : public Common::BundleLoader<BundleRules> {
public:
    /// Calls `onComplete` once: with the asset, or with none and `DoesNotExist`.
    template <class T>
    Vantel::Routine LoadingAsset(std::string path, Common::Receiver<HostCopy, Vantel::Shared<T>> onComplete,
                                 Common::ProgressCallback onProgress = {}) {
        if (path.empty()) co_return onComplete({}, ErrorType::DoesNotExist);

        const std::string fullPath = PreparePath(path);
        const auto report = [&](const Vantel::Shared<T>& asset, Miss miss) {
            onComplete(asset, ErrorOf(miss, fullPath, typeid(T)));
        };
        co_await Finding<T>(fullPath, report, onProgress);
    }

private:
    static Error ErrorOf(Miss miss, const std::string& fullPath, const std::type_info& type);

    Vantel::Routine LoadingText(std::string path,
                                std::function<void(const Vantel::Shared<Vantel::TextAsset>&)> onComplete) override;
};

} // namespace Pelmar::Services
