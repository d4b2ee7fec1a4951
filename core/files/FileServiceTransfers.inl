#include <atomic>
#include <climits>

#include "core/files/FileService.h"
#include "core/jobs/ConcurrentQueue.h"
#include "core/native/NativeShare.h"
#include "core/twins/Error.h"
#include "engine/java/JavaValue.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Workers.h"

using namespace Vantel;

namespace Pelmar::Common {

static_assert(Services::FileService::WriteSpeed * 1024 == Files::ChunkSize);

template <class Framework>
Utils::ConcurrentQueue<std::function<void()>>& FileService<Framework>::ThreadSafeActionQueue() {
    static Utils::ConcurrentQueue<std::function<void()>> queue;
    return queue;
}

template <class Framework>
void FileService<Framework>::RunPostedAction() {
    if (const auto action = ThreadSafeActionQueue().TryDequeue()) (*action)();
}

/// Runs `transfer` on a worker. The callbacks stay with this routine and the worker only refers to them weakly, so
/// they are never called once the routine has stopped, and never destroyed off the main thread.
template <class Framework>
template <class T>
Routine FileService<Framework>::Transferring(Transfer<T> transfer, std::string where, OnComplete<T> onComplete,
                                             OnProgress onProgress, bool latestProgress) {
    struct Listener {
        OnComplete<T> onComplete;
        OnProgress onProgress;
        bool threadIsDone = false;
    };
    const auto owned = std::make_shared<Listener>(std::move(onComplete), std::move(onProgress));
    const std::weak_ptr listener = owned;

    OnProgress postProgress;
    if (owned->onProgress) {
        postProgress = [listener, latestProgress, latest = std::make_shared<std::atomic<float>>()](float fraction) {
            *latest = fraction;
            ThreadSafeActionQueue().Enqueue([=] {
                if (const auto alive = listener.lock()) alive->onProgress(latestProgress ? latest->load() : fraction);
            });
        };
    }

    Workers::Start([transfer = std::move(transfer), where, listener, postProgress] {
        Result<T> result;
        try {
            result.Resolve(transfer(postProgress));
        } catch (const std::exception& error) {
            result = {ErrorType::BadFile, where + " (" + error.what() + ")"};
        }
        ThreadSafeActionQueue().Enqueue([listener, result = std::move(result)] {
            if (const auto alive = listener.lock()) {
                alive->threadIsDone = true;
                Report(alive->onComplete, result);
            }
        });
    });
    co_await Until{[&owned] { return owned->threadIsDone; }};
}

template <class Framework>
Routine FileService<Framework>::ReadBytesFromPath(std::string path, OnComplete<Bytes> onComplete,
                                                  OnProgress onProgress) {
    const std::string where = "when ReadBytesFromPath at " + path;
    if (GetLocation(path) == FileLocation::Compressed) {
        co_await LoadCompressedFile(path, std::move(onComplete));
    } else if (IsFile(path)) {
        Transfer<Bytes> read = [path](const OnProgress& progress) { return Files::Read(path, progress); };
        co_await Transferring(std::move(read), where, std::move(onComplete), std::move(onProgress),
                              ReportsLatestReadProgress());
    } else {
        Report(onComplete, {ErrorType::DoesNotExist, where});
    }
}

template <class Framework>
Routine FileService<Framework>::LoadCompressedFile(std::string path, OnComplete<Bytes> onComplete) {
    const Shared<WebRequest> request = WebRequest::Get(path);
    co_await request->Send();
    if (request->Failed())
        co_return Report(onComplete, {ErrorType::DoesNotExist, "when LoadCompressedFile at " + path});
    Report(onComplete, Result<Bytes>(request->Body()));
}

template <class Framework>
Routine FileService<Framework>::WriteBytesToPath(std::string path, Bytes bytes, bool overwrite, OnPath onComplete,
                                                 OnProgress onProgress) {
    const std::string where = "when WriteBytesToPath at " + path;
    if (const auto answer = AnswerWithoutWriting(path, bytes.size(), overwrite, where)) {
        co_return Report(onComplete, *answer);
    }

    Transfer<std::string> write = [path, bytes = std::move(bytes)](const OnProgress& progress) {
        Files::WriteAtomically(path, bytes, progress);
        return path;
    };
    co_await Transferring(std::move(write), where, std::move(onComplete), std::move(onProgress), false);
}

template <class Framework>
auto FileService<Framework>::AnswerWithoutWriting(const std::string& path, size_t size, bool overwrite,
                                                  const std::string& where) const
    -> std::optional<Result<std::string>> {
    using Answer = Result<std::string>;
    if (!FileServiceExtensions::IsWritable(GetLocation(path))) return Answer(ErrorType::InvalidAccess, where);
    try {
        const bool fits = NativeShare::IsSpaceAvailable(static_cast<int>(std::min<size_t>(size, INT_MAX)));
        if (!fits) return Answer(ErrorType::InsufficientDiskSpace, where);
    } catch (const JavaException& error) {
        return Answer(ErrorType::BadFile, where + " (" + error.what() + ")");
    }
    if (!overwrite && IsFile(path)) return ReportForExistingFile(path, where);
    return std::nullopt;
}

} // namespace Pelmar::Common
