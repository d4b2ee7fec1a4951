#include "content/fetch/AssetService.h"

#include "content/StoredPath.h"
#include "content/requests/IRequestServices.h"
#include "content/twins/AssetService.h"
#include "core/files/FileService.h"
#include "engine/assets/Bundles.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"

// A template is instantiated once, so its duties are gathered here.
#include "content/fetch/AssetServiceGetters.inl"
#include "content/fetch/AssetServiceGifs.inl"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void AssetService<Copy>::Describe(Type<AssetService>& type) {
    type.Field("_hostPath", &AssetService::_hostPath);
}

template <class Copy>
std::vector<RequireService<Copy>> AssetService<Copy>::Requirements() const {
    return {RequireService<Copy>::template Of<IFileRequestService<Copy>>(),
            RequireService<Copy>::template Of<FileService<Copy>>()};
}

template <class Copy>
bool AssetService<Copy>::IsConnected() {
    return Device::IsOnline();
}

template <class Copy>
Shared<Texture> AssetService<Copy>::DefaultTexture() {
    return MakeShared<Texture>(2, 2, DefaultTextureColor);
}

template <class Copy>
void AssetService<Copy>::CleanUpResources() {
    Bundles::ReleaseUnusedAssets();
}

template <class Copy>
template <class T>
Routine AssetService<Copy>::Fetching(std::string localPath, OnComplete<T> onComplete,
                                     DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    const auto report = [&](const Content<T>& content, const Error& error) { Notify(onComplete, content, error); };
    const std::string typeName = std::same_as<T, Bytes> ? "Bytes" : TypeName(typeid(T));

    Trace("Looking for " + localPath);
    if (const Error error = CheckPath(localPath, typeName); error.WasThrown()) co_return report({}, error);

    const auto files = Service<Copy>::template Get<FileService<Copy>>();
    Operation<Copy, std::string> found;
    if (files) co_await files->FindingFile(StoredPath(localPath).value(), [&](const auto& result) { found = result; });
    if (!files) co_return report({}, Missing<FileService<Copy>>("FileService"));
    Notify(isBeingDownloaded, found.Failed());

    if (found.Success()) {
        Trace("Found file locally at : " + found.Obj());
        const auto deliver = [&](const auto& read) { report(read.Obj(), read.Error()); };
        co_await files->template ReadFromPath<Content<T>>(found.Obj(), deliver, onProgress);
        co_return;
    }
    OnNotFound(found.Error());
    if (const Error error = CheckHost(localPath, typeName); error.WasThrown()) co_return report({}, error);

    Download download;
    Error error;
    const auto keep = [&](const Download& result, const Error& outcome) {
        download = result;
        error = outcome;
    };
    co_await Downloading(DownloadKindOf<T>, localPath, keep, onProgress);
    if (!download) co_return report({}, error);
    if (download->template HasFileOf<T>()) co_return report(download->template GetFile<T>(), error);

    // It joined a download of the same URL that was made for another kind of file. Its bytes are stored by now, and
    // read back as this kind.
    const auto stored = Service<Copy>::template Get<FileService<Copy>>();
    if (!stored) co_return report({}, Missing<FileService<Copy>>("FileService"));
    Operation<Copy, std::string> copy;
    co_await stored->FindingFile(StoredPath(localPath).value(), [&](const auto& result) { copy = result; });
    if (copy.Failed()) co_return report({}, copy.Error());
    const auto deliver = [&](const auto& read) { report(read.Obj(), read.Error()); };
    co_await stored->template ReadFromPath<Content<T>>(copy.Obj(), deliver, onProgress);
}

template <class Copy>
Routine AssetService<Copy>::GetAudioClip(std::string localPath, OnComplete<AudioClip> onComplete,
                                         DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    return Fetching<AudioClip>(std::move(localPath), onComplete, isBeingDownloaded, onProgress);
}

template <class Copy>
Routine AssetService<Copy>::GetTextAsset(std::string localPath, OnComplete<TextAsset> onComplete,
                                         DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    return Fetching<TextAsset>(std::move(localPath), onComplete, isBeingDownloaded, onProgress);
}

template <class Copy>
Routine AssetService<Copy>::GetBytes_Co(std::string localPath, OnComplete<Bytes> onComplete,
                                        DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    return Fetching<Bytes>(std::move(localPath), onComplete, isBeingDownloaded, onProgress);
}

template <class Copy>
Routine AssetService<Copy>::GetPlainTexture(std::string localPath, OnComplete<Texture> onComplete,
                                            DownloadCallback isBeingDownloaded, ProgressCallback onProgress) {
    return Fetching<Texture>(std::move(localPath), onComplete, isBeingDownloaded, onProgress);
}

template <class Copy>
auto AssetService<Copy>::CheckPath(const std::string& localPath, const std::string& typeName) -> Error {
    if (localPath.empty()) return Error(Copy::ErrorType::BadFile, "at [Empty Path] for Type " + typeName);
    if (StoredPath(localPath)) return {};
    return Error(Copy::ErrorType::InvalidAccess, "[" + localPath + "] lies outside the local store");
}

template <class Copy>
auto AssetService<Copy>::CheckHost(const std::string& localPath, const std::string& typeName) const -> Error {
    const std::string host = _hostPath;
    const std::string wanted = localPath + " for Type " + typeName;
    if (host.empty()) return Error(Copy::ErrorType::InvalidAccess, " - No hostpath to download " + wanted);
    return IsConnected() ? Error() : Error(Copy::ErrorType::NoInternet, "at " + host + wanted);
}

template <class Copy>
std::string AssetService<Copy>::UrlOf(const std::string& localPath) const {
    const std::string host = _hostPath;
    return host + (host.ends_with('/') || localPath.starts_with('/') ? "" : "/") + localPath;
}

template <class Copy>
Routine AssetService<Copy>::Downloading(DownloadKind kind, std::string localPath, OnDownload onComplete,
                                        ProgressCallback onProgress) {
    const std::string url = UrlOf(localPath);
    Trace("Downloading file at : " + url);

    Download download;
    for (int attempt = 0; attempt < Attempts(); ++attempt) {
        const auto requests = Service<Copy>::template Get<IFileRequestService<Copy>>();
        if (!requests) co_return onComplete({}, Missing<IFileRequestService<Copy>>("IFileRequestService"));

        // Shared, since the request may outlast this routine.
        const auto answer = MakeShared<Download>();
        co_await requests->DownloadAs(kind, url, [answer](const Download& result) { *answer = result; }, onProgress,
                                      {});
        download = *answer;
        if (!download) co_return onComplete({}, Error(Copy::ErrorType::Canceled, "at " + url));
        if (download->Error().ErrorType != Copy::ErrorType::WebRequestFailed) break;
    }
    if (download->Success()) {
        co_await Storing(
            localPath, download->Data(), false, [this](const Error& outcome) { OnStored(outcome); }, onProgress);
    }
    onComplete(download, FramedForPath(download->Error(), localPath));
}

template <class Copy>
Routine AssetService<Copy>::Storing(std::string localPath, Bytes bytes, bool overwrite,
                                    std::function<void(const Error&)> onComplete, ProgressCallback onProgress) {
    const auto files = Service<Copy>::template Get<FileService<Copy>>();
    if (!files) co_return onComplete(Missing<FileService<Copy>>("FileService"));
    if (const Error error = CheckPath(localPath, "Bytes"); error.WasThrown()) co_return onComplete(error);

    const auto outcome = MakeShared<Error>();
    co_await files->WriteWithLocalPath(
        StoredPath(localPath).value(), false, overwrite, std::move(bytes),
        [outcome](const auto& written) { *outcome = written.Error(); }, onProgress);
    onComplete(*outcome);
}

template class AssetService<HostCopy>;
template class AssetService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

VANTEL_TYPE(Pelmar::Venturis::AssetService);
