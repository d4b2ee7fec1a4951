#include <filesystem>

#include "content/StoredPath.h"
#include "content/fetch/AssetService.h"
#include "content/gif/Flipreel.h"
#include "content/gif/FrameCache.h"
#include "core/twins/Error.h"
#include "core/utils/extensions/Visuals.h"
#include "engine/device/Storage.h"
#include "engine/routine/OnWorker.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

/// A callback that keeps what it receives in a local of the routine that nests its caller.
template <class Copy, class T>
auto Into(Operation<Copy, T>& outcome) {
    return [&outcome](const T& result, const typename Copy::Error& error) { outcome.Resolve(result, error); };
}

/// The same for bytes, which the routine then moves on rather than copying them again.
template <class ErrorValue>
auto Into(Bytes& bytes, ErrorValue& error) {
    return [&bytes, &error](const Bytes& result, const ErrorValue& outcome) {
        bytes = result;
        error = outcome;
    };
}

void DeleteStoredCopy(const std::string& localPath) {
    std::error_code notThere;
    std::filesystem::remove(Storage::PersistentFolder() + "/" + StoredPath(localPath).value(), notThere);
}

} // namespace

template <class Copy>
void AssetService<Copy>::GetGif(std::string localPath, bool saveUncompressed, OnList<Sprite> onComplete,
                                DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    this->StartRoutine(GetGif_Co(std::move(localPath), saveUncompressed, onComplete, isBeingDownloaded, onProgress));
}

template <class Copy>
Routine AssetService<Copy>::GetGif_Co(std::string localPath, bool saveUncompressed, OnList<Sprite> onComplete,
                                      DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    Operation<Copy, Textures> frames;
    co_await GetGif_Uncompressed(localPath, Into(frames), isBeingDownloaded, onProgress);
    if (frames.Failed()) {
        co_await GetGif_Compressed(localPath, Into(frames), saveUncompressed, isBeingDownloaded, onProgress);
    }
    onComplete(Extensions::ToSprites(frames.Success() ? frames.Obj() : Textures{DefaultTexture()}), frames.Error());
}

template <class Copy>
Routine AssetService<Copy>::GetGif_Uncompressed(std::string localPath, OnList<Texture> onComplete,
                                                DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    const std::string cachePath = localPath + UncompressedGIFExtension;
    Bytes bytes;
    Error error;
    co_await GetFile<Bytes>(cachePath, Into(bytes, error), isBeingDownloaded, onProgress);
    if (error.WasThrown()) co_return onComplete({}, error);

    co_await LoadUncompressedGif(std::move(bytes), [&](const Textures& textures, const Error& error) {
        if (error.WasThrown()) {
            Log::Warning("Deleting the frame cache file [{}]: {}", cachePath, error.ErrorMsg());
            DeleteStoredCopy(cachePath);
        }
        onComplete(textures, error);
    });
}

template <class Copy>
Routine AssetService<Copy>::LoadUncompressedGif(Bytes bytes, OnList<Texture> onComplete) {
    // A file of many frames takes longer to read than a frame may.
    const auto read = OnWorker([file = std::move(bytes), className = std::string(FrameCacheClass())]() mutable {
        const Bytes held = std::move(file);
        auto gif = std::make_shared<UncompressedGIF>(FrameCache::Read(held, className));
        gif->BuildColorTable();
        return gif;
    });
    co_await read;
    if (!read.Value()) co_return onComplete({}, Error(Copy::ErrorType::BadGIF, read.Error()));
    co_await Flipreel<Copy>::GetGIFTextures(read.Value(), [&](const Textures& textures) { onComplete(textures, {}); });
}

template <class Copy>
Routine AssetService<Copy>::GetGif_Compressed(std::string localPath, OnList<Texture> onComplete, bool saveUncompressed,
                                              DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    Bytes bytes;
    Error error;
    co_await GetFile<Bytes>(localPath, Into(bytes, error), isBeingDownloaded, onProgress);
    if (error.WasThrown()) co_return onComplete({}, error);

    Operation<Copy, Textures> frames;
    Shared<UncompressedGIF> gif;
    const auto keep = [&](const Textures& textures, const Shared<UncompressedGIF>& record, const Error& error) {
        frames.Resolve(textures, error);
        gif = record;
    };
    co_await Flipreel<Copy>::Co_GetGIFTextures(this, std::move(bytes), keep);
    frames.Error().Log();
    if (gif && saveUncompressed) co_await SaveUncompressedGif(gif, localPath + UncompressedGIFExtension);
    onComplete(frames.Obj(), frames.Error());
}

template <class Copy>
Routine AssetService<Copy>::SaveUncompressedGif(Shared<UncompressedGIF> gif, std::string path) {
    gif->BuildRGBATables();
    const auto written = OnWorker([record = std::shared_ptr<const UncompressedGIF>(gif.Pointer()),
                                   className = std::string(FrameCacheClass())]() mutable {
        const auto held = std::move(record);
        return std::make_shared<Bytes>(FrameCache::Write(*held, className));
    });
    co_await written;
    const auto log = [](const Error& outcome) { outcome.Log(); };
    if (!written.Value()) co_return log(Error(Copy::ErrorType::BadGIF, written.Error()));
    co_await Storing(path, std::move(*written.Value()), true, log, {});
}

} // namespace Pelmar::Common
