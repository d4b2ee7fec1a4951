#pragma once

#include <map>

#include "content/ILoadableService.h"
#include "content/bundles/BundleLookup.h"
#include "content/bundles/BundleVersions.h"

namespace Vantel {
class WebRequest;
}

namespace Pelmar::Common {

/// The half of the asset-bundle service that loads and unloads bundles. Its load phase works through the preload list,
/// one entry at a time; an entry that fails makes the `Status` `Error` and does not stop the others.
///
/// A bundle's own name must be the last segment of its path or URL, in lower case and without ".vantel3d".
template <class Rules>
class BundleLoader : public BundleLookup<Rules>,
                     public BundleVersions<typename Rules::Copy>,
                     public ILoadableService<typename Rules::Copy> {
    using Copy = typename Rules::Copy;

public:
    using NameCallback = std::function<void(const std::string& bundleName)>;
    using ErrorCallback = std::function<void(const typename Rules::Failure&)>;
    /// The version of each download in flight, by its URL.
    using Downloads = std::map<std::string, int>;

    /// The version that is taken from the server's "Last-Modified", or else from the last download.
    static constexpr int LatestVersion = -1;

    static void Describe(Vantel::Type<BundleLoader>& type);

    static std::string GetPlatformKey();
    static std::string GetBundleFromUri(std::string_view url);

    float Progress() const override { return _progress; }
    Common::Status Status() const override { return _status; }
    /// Unloads every bundle first.
    void Retry() override;

    /// The progress runs from 0 to the number of entries.
    Vantel::Routine PreloadingBundles(std::function<void()> onComplete, ProgressCallback onProgress,
                                      ErrorCallback onError = {});

    /// Each load ends in one call of `onComplete` or of `onError`, which may be empty. The exception is a URL that is
    /// being downloaded already: that is refused with a warning alone. "{platform}" in a path stands for its key.
    void LoadBundle(std::string absolutePath, NameCallback onComplete, int version = LatestVersion);
    void LoadBundle(std::string absolutePath, NameCallback onComplete, ProgressCallback onProgress,
                    ErrorCallback onError, int version = LatestVersion);
    Vantel::Routine LoadingBundle(std::string absolutePath, NameCallback onComplete, ProgressCallback onProgress = {},
                                  ErrorCallback onError = {}, int version = LatestVersion);
    Vantel::Routine LoadingBundleFromWeb(std::string url, int version, NameCallback onComplete,
                                         ProgressCallback onProgress = {}, ErrorCallback onError = {});
    Vantel::Routine LoadingBundleFromFile(std::string path, NameCallback onComplete, ProgressCallback onProgress = {},
                                          ErrorCallback onError = {});

    /// True when there are any.
    bool GetBundleDownloadsInProgress(Downloads& bundles) const;
    /// Whether the text is part of a URL that is being downloaded.
    bool IsBundleDownloadInProgress(std::string_view bundleName) const;

    /// An asset is freed only once nobody holds it, so the flag cannot take one from under its user and changes
    /// nothing.
    static bool UnloadBundle(std::string_view bundle, bool unloadLoadedObjects);
    static void UnloadAllBundles(bool unloadLoadedObjects);
    /// Frees every asset that nothing refers to any more.
    static void CleanupUnused();

protected:
    Vantel::Routine Load() override;
    void Setup() override {}
    void Cleanup() override;

private:
    class DownloadEntry;

    Vantel::Routine Preloading(BundleResource<Copy> entry, ProgressCallback onProgress, ErrorCallback onError);
    Vantel::Routine Downloading(std::string url, int version, NameCallback onComplete, ProgressCallback onProgress,
                                ErrorCallback onError);
    bool RefuseSecondDownload(const std::string& url) const;
    int LatestVersionOf(const std::string& url, const Vantel::WebRequest& head) const;

    std::vector<BundleResource<Copy>> _preloadBundles;
    /// In seconds, for a whole download; zero or less means none. A download must also gain 1 / this of its length
    /// within every `_requestProgressTimeout` seconds, so a negative value turns the stall watch off.
    int _requestTimeout = -1;
    int _requestProgressTimeout = 30;
    bool _unloadBundles = Rules::UnloadsByDefault;

    Common::Status _status = Common::Status::Inactive;
    float _progress = 0;
    Downloads _bundleDownloadsInProgress;
};

} // namespace Pelmar::Common
