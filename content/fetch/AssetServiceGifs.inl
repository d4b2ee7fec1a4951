#include <filesystem>

#include "content/StoredPath.h"
#include "content/fetch/AssetService.h"
#include "content/gif/Flipreel.h"
#include "content/gif/FrameCache.h"
#include "core/twins/Error.h"
#include "core/utils/extensions/Visuals.h"
#include "engine/device/Storage.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

/// A callback that keeps what it receives in a local of the routine that nests its caller.
template <class Copy, class T>
auto Into(Operation<Copy, T>& outcome) {
    return [&outcome](const T& result, const typename Copy::Error& error) { outcome.Resolve(result, error); };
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
    Operation<Copy, Bytes> file;
    co_await GetFile<Bytes>(cachePath, Into(file), isBeingDownloaded, onProgress);
    if (file.Failed()) co_return onComplete({}, file.Error());

    co_await LoadUncompressedGif(file.Obj(), [&](const Textures& textures, const Error& error) {
        if (error.WasThrown()) {
            Log::Warning("Deleting the frame cache file [{}]: {}", cachePath, error.ErrorMsg());
            DeleteStoredCopy(cachePath);
        }
        onComplete(textures, error);
    });
}

template <class Copy>
Routine AssetService<Copy>::LoadUncompressedGif(Bytes bytes, OnList<Texture> onComplete) {
    Shared<UncompressedGIF> gif;
    try {
        gif = MakeShared<UncompressedGIF>(FrameCache::Read(bytes, FrameCacheClass()));
        gif->BuildColorTable();
    } catch (const std::exception& failure) {
        co_return onComplete({}, Error(Copy::ErrorType::BadGIF, failure.what()));
    }
    co_await Flipreel<Copy>::GetGIFTextures(gif, [&](const Textures& textures) { onComplete(textures, {}); });
}

template <class Copy>
Routine AssetService<Copy>::GetGif_Compressed(std::string localPath, OnList<Texture> onComplete, bool saveUncompressed,
                                              DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    Operation<Copy, Bytes> file;
    co_await GetFile<Bytes>(localPath, Into(file), isBeingDownloaded, onProgress);
    if (file.Failed()) co_return onComplete({}, file.Error());

    Operation<Copy, Textures> frames;
    Shared<UncompressedGIF> gif;
    const auto keep = [&](const Textures& textures, const Shared<UncompressedGIF>& record, const Error& error) {
        frames.Resolve(textures, error);
        gif = record;
    };
    co_await Flipreel<Copy>::Co_GetGIFTextures(this, file.Obj(), keep);
    frames.Error().Log();
    if (gif && saveUncompressed) co_await SaveUncompressedGif(gif, localPath + UncompressedGIFExtension);
    onComplete(frames.Obj(), frames.Error());
}

template <class Copy>
Routine AssetService<Copy>::SaveUncompressedGif(Shared<UncompressedGIF> gif, std::string path) {
    gif->BuildRGBATables();
    const auto log = [](const Error& outcome) { outcome.Log(); };
    co_await Storing(path, FrameCache::Write(*gif, FrameCacheClass()), true, log, {});
}

} // namespace Pelmar::Common
