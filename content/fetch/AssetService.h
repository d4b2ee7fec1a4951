#pragma once

#include "content/Callbacks.h"
#include "content/fetch/DownloadManager.h"
#include "content/requests/TypedRequest.h"
#include "core/records/Hosting.h"
#include "core/results/Operation.h"
#include "core/services/Service.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Vantel {
class Sprite;
class TextAsset;
} // namespace Vantel

namespace Pelmar::Common {

class UncompressedGIF;

/// Delivers loose content files by a relative path: from the local store if one is there, else from the content host,
/// keeping a copy under the persistent data folder. A stored copy is never checked against the host again.
///
/// Every failure is reported to `onComplete`, once. An operation that returns a `Routine` is run by the caller; one
/// that returns a handle has been started on the service. A download is finished even if its routine is stopped, and
/// goes on reporting progress: `onProgress` must not capture the caller's locals by reference.
template <class Copy>
class AssetService : public Service<Copy> {
public:
    using Error = typename Copy::Error;
    using DownloadManager = Common::DownloadManager<Copy>;
    using Download = Vantel::Shared<IFileRequestResult<Copy>>;

    template <class T>
    using OnComplete = Receiver<Copy, Content<T>>;
    template <class T>
    using OnList = Receiver<Copy, std::vector<Vantel::Shared<T>>>;
    template <class T>
    using Batch = std::vector<Operation<Copy, Vantel::Shared<T>>>;
    using FileGroup = Vantel::Shared<std::vector<Operation<Copy, Download>>>;

    /// In seconds of scaled time.
    static constexpr float JsonReadTimeout = 2;
    static constexpr const char* UncompressedGIFExtension = ".pelmar";
    static constexpr Vantel::Color32 DefaultTextureColor{0, 0, 0, 255};

    static void Describe(Vantel::Type<AssetService>& type);

    const Hosting<Copy>& HostPath() const { return _hostPath; }
    void SetHostPath(Hosting<Copy> hostPath) { _hostPath = std::move(hostPath); }

    static bool IsConnected();
    /// A new placeholder of 2 by 2 pixels.
    static Vantel::Shared<Vantel::Texture> DefaultTexture();
    /// Frees every asset that nothing refers to any more.
    static void CleanUpResources();

    /// `T` is `Texture`, `AudioClip`, `TextAsset` or `Bytes`. A download that cannot
    /// be stored is still delivered, and a path that leads out of the store is `InvalidAccess`.
    template <class T>
    Vantel::Routine GetFile(std::string localPath, OnComplete<T> onComplete, DownloadCallback isBeingDownloaded = {},
                            ProgressCallback onProgress = {}) {
        if constexpr (std::same_as<T, Vantel::Texture>) {
            return GetPlainTexture(localPath, onComplete, isBeingDownloaded, onProgress);
        } else if constexpr (std::same_as<T, Vantel::AudioClip>) {
            return GetAudioClip(localPath, onComplete, isBeingDownloaded, onProgress);
        } else if constexpr (std::same_as<T, Vantel::TextAsset>) {
            return GetTextAsset(localPath, onComplete, isBeingDownloaded, onProgress);
        } else {
            return GetBytes_Co(localPath, onComplete, isBeingDownloaded, onProgress);
        }
    }

    // Typed getters. A picture that fails is the placeholder, with the error.

    Vantel::Routine GetTexture2D_Co(std::string localPath, OnComplete<Vantel::Texture> onComplete,
                                    DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    /// Logs its error. The borders are left, bottom, right and top, in pixels.
    Vantel::Routine GetSprite_Co(std::string localPath, OnComplete<Vantel::Sprite> onComplete,
                                 DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {},
                                 Vantel::Vec4 borders = {});
    Vantel::RoutineHandle GetSprite(std::string localPath, OnComplete<Vantel::Sprite> onComplete,
                                    DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {},
                                    Vantel::Vec4 borders = {});
    Vantel::Routine GetAudioClip(std::string localPath, OnComplete<Vantel::AudioClip> onComplete,
                                 DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    Vantel::Routine GetTextAsset(std::string localPath, OnComplete<Vantel::TextAsset> onComplete,
                                 DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    Vantel::Routine GetBytes_Co(std::string localPath, OnComplete<Vantel::Bytes> onComplete,
                                DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    Vantel::Routine GetJson_Co(std::string localPath, OnComplete<typename Copy::Json> onComplete,
                               DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    /// Parses on a worker. Anything but an object with a field is `BadJSON`.
    static Vantel::Routine GetJsonFromStr_Co(std::string jsonStr, OnComplete<typename Copy::Json> onComplete);

    /// The getter for a `Texture`, `Sprite`, `AudioClip` or `TextAsset`; any other asset is `InvalidType`.
    template <class T>
    Vantel::Routine GetAsset_Co(std::string localPath, OnComplete<T> onComplete,
                                DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {}) {
        if constexpr (std::same_as<T, Vantel::Texture>) {
            co_await GetTexture2D_Co(localPath, onComplete, isBeingDownloaded, onProgress);
        } else if constexpr (std::same_as<T, Vantel::Sprite>) {
            co_await GetSprite_Co(localPath, onComplete, isBeingDownloaded, onProgress);
        } else if constexpr (std::same_as<T, Vantel::AudioClip> || std::same_as<T, Vantel::TextAsset>) {
            co_await GetFile<T>(localPath, onComplete, isBeingDownloaded, onProgress);
        } else {
            co_return onComplete({}, Error(Copy::ErrorType::InvalidType));
        }
    }
    template <class T>
    Vantel::RoutineHandle GetAsset(std::string localPath, OnComplete<T> onComplete,
                                   DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {}) {
        return this->StartRoutine(GetAsset_Co<T>(localPath, onComplete, isBeingDownloaded, onProgress));
    }

    /// Fetches all at once, reports their average progress, and hands over one outcome a path, in the paths' order.
    template <class T>
    Vantel::Routine GetAssets_Co(std::vector<std::string> localPaths, std::function<void(const Batch<T>&)> onComplete,
                                 ProgressCallback onProgress = {}) {
        const auto batch = Vantel::MakeShared<Batch<T>>(localPaths.size());
        const std::vector<ProgressCallback> reporters = AverageInto(onProgress, localPaths.size());
        std::vector<Vantel::RoutineHandle> fetches;
        for (std::size_t i = 0; i < localPaths.size(); ++i) {
            const auto resolve = [batch, i](const auto& asset, const Error& error) {
                batch->at(i).Resolve(asset, error);
            };
            fetches.push_back(GetAsset<T>(localPaths[i], resolve, {}, reporters[i]));
        }
        for (const Vantel::RoutineHandle& fetch : fetches) co_await fetch;
        onComplete(*batch);
    }
    template <class T>
    Vantel::RoutineHandle GetAssets(std::vector<std::string> localPaths,
                                    std::function<void(const Batch<T>&)> onComplete, ProgressCallback onProgress = {}) {
        return this->StartRoutine(GetAssets_Co<T>(std::move(localPaths), onComplete, onProgress));
    }

    /// Downloads full URLs all at once, past the local store. The first failure completes the group with its error;
    /// the other downloads go on, and resolve their entries later.
    template <class T>
    Vantel::Routine DownloadFileGroup(std::vector<std::string> absolutePaths, Completion<Copy, FileGroup> onComplete,
                                      ProgressCallback onProgress = {}) {
        return DownloadingGroup(DownloadKindOf<T>, std::move(absolutePaths), onComplete, onProgress);
    }

    // Animations. The frame cache file of a GIF has its path plus `UncompressedGIFExtension`.

    /// One sprite a frame image: from the frame cache file if the store or the host has one, else from the GIF. After a
    /// failure, one sprite of the placeholder.
    Vantel::Routine GetGif_Co(std::string localPath, bool saveUncompressed, OnList<Vantel::Sprite> onComplete,
                              DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    void GetGif(std::string localPath, bool saveUncompressed, OnList<Vantel::Sprite> onComplete,
                DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    /// Deletes a frame cache file that it cannot read.
    Vantel::Routine GetGif_Uncompressed(std::string localPath, OnList<Vantel::Texture> onComplete,
                                        DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    Vantel::Routine GetGif_Compressed(std::string localPath, OnList<Vantel::Texture> onComplete, bool saveUncompressed,
                                      DownloadCallback isBeingDownloaded = {}, ProgressCallback onProgress = {});
    /// Replaces the file at that content path. A failure is logged. The record is read on a worker: leave it as it is
    /// until the routine ends.
    Vantel::Routine SaveUncompressedGif(Vantel::Shared<UncompressedGIF> gif, std::string path);
    /// Bytes that are no frame cache file of this framework copy are `BadGIF`.
    Vantel::Routine LoadUncompressedGif(Vantel::Bytes bytes, OnList<Vantel::Texture> onComplete);

protected:
    void Setup() override {}
    void Cleanup() override {}
    std::vector<RequireService<Copy>> Requirements() const override;

    // Where the copies differ.

    /// The class that a frame cache file names.
    virtual std::string_view FrameCacheClass() const = 0;
    /// How often a download is tried while it gives `WebRequestFailed`.
    virtual int Attempts() const { return 1; }
    virtual void Trace(std::string_view /*step*/) const {}
    virtual void OnNotFound(const Error& /*lookUp*/) const {}
    virtual void OnStored(const Error& /*outcome*/) const {}
    virtual Error FramedForPath(Error error, const std::string& /*localPath*/) const { return error; }
    virtual Error FramedForGroup(Error error, const std::string& /*url*/) const { return error; }

    /// The error for a path that is empty or leads out of the store, or `None`.
    static Error CheckPath(const std::string& localPath, const std::string& typeName);
    /// The error for a service that is not in the scene, or `None`.
    template <class Needed>
    static Error Missing(std::string_view name) {
        return Service<Copy>::template Has<Needed>() ? Error() : Error(Copy::ErrorType::MissingDependency, name);
    }

private:
    using OnDownload = Receiver<Copy, Download>;

    /// One callback for each part of some work. Each reports the average of them all.
    static std::vector<ProgressCallback> AverageInto(ProgressCallback onProgress, std::size_t parts);

    /// What all getters are built on.
    template <class T>
    Vantel::Routine Fetching(std::string localPath, OnComplete<T> onComplete, DownloadCallback isBeingDownloaded,
                             ProgressCallback onProgress);
    Vantel::Routine GetPlainTexture(std::string localPath, OnComplete<Vantel::Texture> onComplete,
                                    DownloadCallback isBeingDownloaded, ProgressCallback onProgress);
    Error CheckHost(const std::string& localPath, const std::string& typeName) const;
    std::string UrlOf(const std::string& localPath) const;
    Vantel::Routine Downloading(DownloadKind kind, std::string localPath, OnDownload onComplete,
                                ProgressCallback onProgress);
    /// Writes under the persistent data folder.
    static Vantel::Routine Storing(std::string localPath, Vantel::Bytes bytes, bool overwrite,
                                   std::function<void(const Error&)> onComplete, ProgressCallback onProgress);
    Vantel::Routine DownloadingGroup(DownloadKind kind, std::vector<std::string> urls,
                                     Completion<Copy, FileGroup> onComplete, ProgressCallback onProgress);

    Hosting<Copy> _hostPath;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

struct PelmarDataSet;

/// It tries a failed download a second time, logs what could not be stored, and names the file in its errors.
class AssetService final : public Common::AssetService<HostCopy> {
public:
    static void Describe(Vantel::Type<AssetService>& type);

    /// The full path of a plain file with that content, which is fetched if need be. `onProgress` is not called.
    Vantel::Routine GetFilePath(std::string localPath, Common::Receiver<HostCopy, std::string> onComplete,
                                Common::DownloadCallback isBeingDownloaded = {},
                                Common::ProgressCallback onProgress = {});

    /// Fetches the two files of an image-target dataset, each for half of the progress. The caller registers the
    /// record.
    Vantel::Routine GetPelmarDataset_Co(std::string name, std::string xmlLocalPath, std::string datLocalPath,
                                        OnComplete<PelmarDataSet> onComplete,
                                        Common::DownloadCallback isBeingDownloaded = {},
                                        Common::ProgressCallback onProgress = {});
    Vantel::RoutineHandle GetPelmarDataset(std::string name, std::string xmlLocalPath, std::string datLocalPath,
                                           OnComplete<PelmarDataSet> onComplete,
                                           Common::DownloadCallback isBeingDownloaded = {},
                                           Common::ProgressCallback onProgress = {});

private:
    std::string_view FrameCacheClass() const override { return "Pelmar.Services.Flipreel+UncompressedGIF"; }
    int Attempts() const override { return 2; }
    void Trace(std::string_view step) const override;
    void OnNotFound(const Error& lookUp) const override;
    void OnStored(const Error& outcome) const override { outcome.Log(); }
    Error FramedForPath(Error error, const std::string& localPath) const override;
    Error FramedForGroup(Error error, const std::string& url) const override;

    bool _verbose = false;
};

} // namespace Pelmar::Services
