/*
 * Gives the path of a readable local file for a content path, and holds small helpers for verbose
 * logging and for adding a path or URL to an error. The file look-up runs first, and a fetch
 * happens only when it fails. Each early exit of `GetFilePath` hands `onComplete` an empty path
 * with the error.
 */
#include "content/StoredPath.h"
#include "content/fetch/AssetService.h"
#include "core/files/FileService.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Services {

void AssetService::Describe(Type<AssetService>& type) {
    type.Base<Common::AssetService<HostCopy>>();
    type.Field("_verbose", &AssetService::_verbose);
}

Routine AssetService::GetFilePath(std::string localPath, Common::Receiver<HostCopy, std::string> onComplete,
                                  Common::DownloadCallback isBeingDownloaded, Common::ProgressCallback) {
    if (const Error error = CheckPath(localPath, "Bytes"); error.WasThrown()) co_return onComplete({}, error);
    const Handle<FileService> files = Get<FileService>();
    if (!files) co_return onComplete({}, Missing<FileService>("FileService"));

    const std::string storedPath = Common::StoredPath(localPath).value();
    Utils::Operation<std::string> file;
    // Writes into a local of this coroutine, so a second look-up replaces the result of the first.
    const auto keep = [&](const Utils::Operation<std::string>& result) { file = result; };
    co_await files->EnsuringReadableFile(storedPath, keep);
    Common::Notify(isBeingDownloaded, file.Failed());

    // The fetched bytes are dropped, as only the error matters here. The second look-up then
    // decides what the caller gets, so even a fetch that succeeds can end in an error.
    if (file.Failed()) {
        Error fetchError;
        co_await Get<AssetService>()->GetBytes_Co(localPath,
                                                  [&](const Bytes&, const Error& error) { fetchError = error; });
        if (fetchError.WasThrown()) co_return onComplete({}, fetchError);
        co_await files->EnsuringReadableFile(storedPath, keep);
    }
    onComplete(file.Obj(), file.Error());
}

void AssetService::Trace(std::string_view step) const {
    if (_verbose) Log::Info(step);
}

void AssetService::OnNotFound(const Error& lookUp) const {
    if (_verbose) lookUp.Log();
}

// Errors of any other type pass through unchanged.
Error AssetService::FramedForPath(Error error, const std::string& localPath) const {
    return error.ErrorType == ErrorType::DoesNotExist ? error.AddInfo("[" + localPath + "]") : error;
}

Error AssetService::FramedForGroup(Error error, const std::string& url) const {
    return error.AddInfo({}, "[" + url + "]");
}

VANTEL_TYPE(AssetService);

} // namespace Pelmar::Services
