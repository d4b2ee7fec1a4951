#pragma once

#include <optional>

#include "core/files/FileKinds.h"
#include "core/files/FilePaths.h"
#include "core/results/Operation.h"
#include "core/services/Service.h"

namespace Vantel {
class WebRequest;
}

namespace Pelmar::Utils {
template <class T>
class ConcurrentQueue;
}

namespace Pelmar::Common {

/// Finds, reads, writes, copies and deletes local files, without blocking the main thread for their bytes.
///
/// Most operations come in two forms: one that starts on the service and returns the running routine (`Read`), and the
/// routine itself (`ReadFromPath`). Callbacks are optional, run on the main thread, and end with their routine. So the
/// callback of a nested routine may capture its caller's locals, and that of a started one, which outlives its caller,
/// may not. A write replaces its file atomically, and is finished even if its routine is stopped.
///
/// The template's parameter is not called `Copy`, as it is elsewhere, because an operation is.
template <class Framework>
class FileService : public Service<Framework>, public FilePaths {
public:
    template <class T = void>
    using Result = Operation<Framework, T>;
    template <class T = void>
    using OnComplete = Completion<Framework, T>;
    using OnPath = OnComplete<std::string>;
    using OnAnswer = std::function<void(bool)>;
    using OnProgress = std::function<void(float)>;

    /// The size of a write's chunks, in KiB.
    static constexpr int WriteSpeed = 1024;

    // Look-up.

    /// Reports the full path under the first root that has the sub path; `InvalidAccess` if it leads out of them.
    Vantel::RoutineHandle FindFile(std::string subPath, OnPath onComplete);
    Vantel::Routine FindingFile(std::string subPath, OnPath onComplete);
    /// A file or a folder; whatever cannot be examined counts as missing.
    Vantel::RoutineHandle Exists(std::string path, OnAnswer onResult);
    Vantel::Routine CheckExists(std::string path, OnAnswer onResult);
    /// Fetches the whole file to find out.
    Vantel::Routine CheckForCompressedFile(std::string path, OnAnswer onComplete);
    static Result<std::int64_t> GetFileSize(const std::string& path);

    // Bytes. Each transfer has a worker of its own, and an error there is reported as `BadFile`.

    Vantel::Routine ReadBytesFromPath(std::string path, OnComplete<Vantel::Bytes> onComplete,
                                      OnProgress onProgress = {});
    Vantel::Routine LoadCompressedFile(std::string path, OnComplete<Vantel::Bytes> onComplete);
    Vantel::Routine WriteBytesToPath(std::string path, Vantel::Bytes bytes, bool overwrite, OnPath onComplete = {},
                                     OnProgress onProgress = {});
    /// The per-frame step: runs at most one of the reports that this copy's workers have posted.
    static void RunPostedAction();

    // Typed files.

    /// `T` is `Bytes`, `std::string`, or a `Shared` of `Texture`, `TextAsset`, `AudioClip` or `Bundle`.
    template <class T>
    Vantel::RoutineHandle Read(std::string path, OnComplete<T> onComplete, OnProgress onProgress = {}) {
        return this->StartRoutine(ReadFromPath<T>(std::move(path), std::move(onComplete), std::move(onProgress)));
    }

    template <class T>
    Vantel::Routine ReadFromPath(std::string path, OnComplete<T> onComplete, OnProgress onProgress = {}) {
        if constexpr (requires { this->Reading(path, onComplete, onProgress); }) {
            co_await Reading(std::move(path), std::move(onComplete), std::move(onProgress));
        } else {
            FileKinds::RefuseRead(typeid(T));
        }
    }

    /// Encodes at once, and throws `NotSupported` for what `FileKinds` cannot encode.
    template <class T>
    Vantel::RoutineHandle Write(std::string path, T target, bool overwrite, OnPath onComplete = {},
                                OnProgress onProgress = {}) {
        if constexpr (requires { FileKinds::Encode(target, path); }) {
            Vantel::Bytes bytes = FileKinds::Encode(std::move(target), path);
            return this->StartRoutine(WriteBytesToPath(path, std::move(bytes), overwrite, onComplete, onProgress));
        } else {
            FileKinds::RefuseWrite(typeid(T), ExtensionOf(path));
        }
    }

    /// Writes under the temporary cache or the persistent data; `InvalidAccess` for a sub path that leads elsewhere.
    template <class T>
    Vantel::RoutineHandle WriteWithLocalPath(const std::string& subPath, bool temporary, bool overwrite, T target,
                                             OnPath onComplete = {}, OnProgress onProgress = {}) {
        if (StaysLocal(subPath, temporary)) {
            return Write(GenerateFilePath(subPath, temporary), std::move(target), overwrite, onComplete, onProgress);
        }
        Report(onComplete, {ErrorType::InvalidAccess, "when WriteWithLocalPath at " + subPath});
        return {};
    }

    /// Writes a file with a new random name.
    Vantel::RoutineHandle QuickWrite(std::string_view extension, bool temporary, Vantel::Bytes data, OnPath onComplete,
                                     OnProgress onProgress = {});

    /// Sends the request, and hands it over once it has ended, failed or not.
    Vantel::Routine LoadVantelAsset(Vantel::Shared<Vantel::WebRequest> request,
                                    OnComplete<Vantel::Shared<Vantel::WebRequest>> onResult,
                                    OnProgress onProgress = {});
    Vantel::Routine LoadVantelAssetBundle(std::string path, OnComplete<Vantel::Shared<Vantel::Bundle>> onResult,
                                          OnProgress onProgress = {});

    // Changes. The system's errors are thrown, but for those of a wipe.

    /// To the source's bare name, under the temporary cache or the persistent data.
    Vantel::RoutineHandle Copy(std::string path, bool temporary, OnPath onComplete);
    Vantel::Routine Copying(std::string from, std::string to, OnPath onComplete);
    Vantel::Routine CopyingCompressed(std::string from, std::string to, OnPath onComplete);
    /// Takes a full path or a sub path, and reports a plain file: for one in the package, a copy in the cache.
    Vantel::RoutineHandle EnsureReadableFile(std::string path, OnPath onComplete);
    Vantel::Routine EnsuringReadableFile(std::string path, OnPath onComplete);
    /// A file, or a folder with its content; of a link, only the link. False for a location that is not writable.
    static bool Delete(const std::string& path);
    /// Empties the persistent data and the temporary cache, one top-level entry a frame.
    Vantel::RoutineHandle ClearLocalData(OnComplete<> onComplete);
    Vantel::Routine ClearingLocalData(OnComplete<> onComplete);

protected:
    using ErrorType = typename Framework::ErrorType;

    void Setup() override {}
    void Cleanup() override {}

    // Where the copies differ.

    /// What a write that may not overwrite reports when its file exists.
    virtual Result<std::string> ReportForExistingFile(const std::string& path, std::string_view where) const = 0;
    /// What `EnsureReadableFile` reports of a failed look-up.
    virtual Result<std::string> ReportForFailedLookUp(const Result<std::string>& lookUp) const = 0;
    /// Whether a read's progress report tells how far the worker is by now, rather than when it posted the report.
    virtual bool ReportsLatestReadProgress() const = 0;

private:
    template <class T>
    using Transfer = std::function<T(const OnProgress&)>;

    static Utils::ConcurrentQueue<std::function<void()>>& ThreadSafeActionQueue();

    template <class T>
    static void Report(const OnComplete<T>& onComplete, const std::type_identity_t<Result<T>>& result) {
        if (onComplete) onComplete(result);
    }

    void OnStep() final { RunPostedAction(); }

    template <class T>
    Vantel::Routine Transferring(Transfer<T> transfer, std::string where, OnComplete<T> onComplete,
                                 OnProgress onProgress, bool latestProgress);
    std::optional<Result<std::string>> AnswerWithoutWriting(const std::string& path, size_t size, bool overwrite,
                                                            const std::string& where) const;

    Vantel::Routine Reading(std::string path, OnComplete<Vantel::Bytes>, OnProgress);
    Vantel::Routine Reading(std::string path, OnComplete<std::string>, OnProgress);
    Vantel::Routine Reading(std::string path, OnComplete<Vantel::Shared<Vantel::Bundle>>, OnProgress);
    Vantel::Routine Reading(std::string path, OnComplete<Vantel::Shared<Vantel::Texture>>, OnProgress);
    Vantel::Routine Reading(std::string path, OnComplete<Vantel::Shared<Vantel::TextAsset>>, OnProgress);
    Vantel::Routine Reading(std::string path, OnComplete<Vantel::Shared<Vantel::AudioClip>>, OnProgress);
    template <class T>
    Vantel::Routine Decoding(std::string path, T (*decode)(const Vantel::Bytes&), OnComplete<T>, OnProgress);
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using Common::FileLocation;
using Common::LocationType;
namespace FileServiceExtensions = Common::FileServiceExtensions;

class FileService final : public Common::FileService<HostCopy> {
public:
    /// Whatever cannot be examined counts as a folder.
    static LocationType GetLocationType(const std::string& path);

    /// These do nothing for a missing source, and log an error of the move before they throw it.
    static void Move(const std::string& from, const std::string& to);
    static void MoveFile(const std::string& from, const std::string& to);
    /// Replaces an empty folder, and throws for one with content.
    static void MoveFolder(const std::string& from, const std::string& to);

private:
    Result<std::string> ReportForExistingFile(const std::string& path, std::string_view) const override {
        return Result<std::string>(path);
    }
    Result<std::string> ReportForFailedLookUp(const Result<std::string>& lookUp) const override { return lookUp; }
    bool ReportsLatestReadProgress() const override { return true; }
};

} // namespace Pelmar::Services
