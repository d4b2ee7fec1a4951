#include "core/files/FileService.h"
#include "core/twins/Error.h"
#include "engine/assets/Bundles.h"
#include "engine/net/WebRequest.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

constexpr std::string_view FileScheme = "file://";

std::string LocationString(const std::string& path) {
    return FilePaths::GetLocation(path) == FileLocation::Compressed ? path : std::string(FileScheme) + path;
}

/// Waits for a request or a bundle, and tells its progress once a frame.
template <class Work>
Routine Following(const Work* work, std::function<void(float)> onProgress) {
    while (!work->Done()) {
        if (onProgress) onProgress(work->Progress());
        co_await NextFrame{};
    }
}

} // namespace

template <class Framework>
RoutineHandle FileService<Framework>::QuickWrite(std::string_view extension, bool temporary, Bytes data,
                                                 OnPath onComplete, OnProgress onProgress) {
    return WriteWithLocalPath(GenerateFileName(extension), temporary, true, std::move(data), std::move(onComplete),
                              std::move(onProgress));
}

template <class Framework>
Routine FileService<Framework>::LoadVantelAsset(Shared<WebRequest> request, OnComplete<Shared<WebRequest>> onResult,
                                                OnProgress onProgress) {
    request->Send();
    co_await Following(request.Get(), std::move(onProgress));

    const typename Framework::Error error(request->Failed() ? ErrorType::DoesNotExist : ErrorType::None,
                                          "when trying to LoadVantelAsset at " + request->Url());
    Report(onResult, Result<Shared<WebRequest>>(request, error));
}

template <class Framework>
Routine FileService<Framework>::LoadVantelAssetBundle(std::string path, OnComplete<Shared<Bundle>> onResult,
                                                      OnProgress onProgress) {
    AsyncResult<Shared<Bundle>> load;
    if (GetLocation(path) == FileLocation::Compressed) {
        co_await LoadCompressedFile(path,
                                    [&load](const Result<Bytes>& file) { load = Bundles::LoadBytes(file.Obj()); });
    } else {
        load = Bundles::LoadFile(path.substr(path.starts_with(FileScheme) ? FileScheme.size() : 0));
    }
    co_await Following(&load, std::move(onProgress));

    const typename Framework::Error error(load.Value() ? ErrorType::None : ErrorType::DoesNotExist,
                                          "when trying to LoadVantelAssetBundle at " + path);
    Report(onResult, Result<Shared<Bundle>>(load.Value(), error));
}

template <class Framework>
template <class T>
Routine FileService<Framework>::Decoding(std::string path, T (*decode)(const Bytes&), OnComplete<T> onComplete,
                                         OnProgress onProgress) {
    const auto deliver = [decode, onComplete](const Result<Shared<WebRequest>>& loaded) {
        if (onComplete) onComplete(Result<T>(loaded.Success() ? decode(loaded.Obj()->Body()) : T{}, loaded.Error()));
    };
    return LoadVantelAsset(WebRequest::Get(LocationString(path)), deliver, std::move(onProgress));
}

template <class Framework>
Routine FileService<Framework>::Reading(std::string path, OnComplete<Bytes> onComplete, OnProgress onProgress) {
    return ReadBytesFromPath(std::move(path), std::move(onComplete), std::move(onProgress));
}

template <class Framework>
Routine FileService<Framework>::Reading(std::string path, OnComplete<std::string> onComplete, OnProgress onProgress) {
    const auto deliver = [onComplete](const Result<Bytes>& read) {
        Report(onComplete, Result<std::string>(std::string(AsText(read.Obj())), read.Error()));
    };
    return ReadBytesFromPath(std::move(path), deliver, std::move(onProgress));
}

template <class Framework>
Routine FileService<Framework>::Reading(std::string path, OnComplete<Shared<Bundle>> onComplete,
                                        OnProgress onProgress) {
    return LoadVantelAssetBundle(LocationString(path), std::move(onComplete), std::move(onProgress));
}

template <class Framework>
Routine FileService<Framework>::Reading(std::string path, OnComplete<Shared<Texture>> onComplete,
                                        OnProgress onProgress) {
    return Decoding(std::move(path), FileKinds::DecodeTexture, std::move(onComplete), std::move(onProgress));
}

template <class Framework>
Routine FileService<Framework>::Reading(std::string path, OnComplete<Shared<TextAsset>> onComplete,
                                        OnProgress onProgress) {
    return Decoding(std::move(path), FileKinds::DecodeTextAsset, std::move(onComplete), std::move(onProgress));
}

template <class Framework>
Routine FileService<Framework>::Reading(std::string path, OnComplete<Shared<AudioClip>> onComplete,
                                        OnProgress onProgress) {
    return Decoding(std::move(path), FileKinds::DecodeAudioClip, std::move(onComplete), std::move(onProgress));
}

} // namespace Pelmar::Common
