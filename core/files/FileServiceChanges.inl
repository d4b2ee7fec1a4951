#include <filesystem>

#include "core/files/FileService.h"
#include "core/twins/Error.h"
#include "engine/device/Storage.h"
#include "engine/runtime/Files.h"

using namespace Vantel;
namespace fs = std::filesystem;

namespace Pelmar::Common {

template <class Framework>
RoutineHandle FileService<Framework>::Copy(std::string path, bool temporary, OnPath onComplete) {
    const std::string name = fs::path(path).filename();
    if (ClimbsOut(name)) {
        Report(onComplete, {ErrorType::InvalidAccess, "when Copy from " + path});
        return {};
    }
    return this->StartRoutine(Copying(std::move(path), GenerateFilePath(name, temporary), std::move(onComplete)));
}

template <class Framework>
Routine FileService<Framework>::Copying(std::string from, std::string to, OnPath onComplete) {
    if (GetLocation(from) == FileLocation::Compressed) {
        co_await CopyingCompressed(std::move(from), std::move(to), std::move(onComplete));
    } else {
        Files::WriteAtomically(to, Files::Read(from));
        Report(onComplete, Result<std::string>(to));
    }
}

template <class Framework>
Routine FileService<Framework>::CopyingCompressed(std::string from, std::string to, OnPath onComplete) {
    Result<Bytes> read;
    co_await ReadBytesFromPath(from, [&read](const Result<Bytes>& result) { read = result; });
    if (read.Failed()) co_return Report(onComplete, {read.Error().ErrorType, "when CopyingCompressed from " + from});
    co_await WriteBytesToPath(std::move(to), read.Obj(), true, std::move(onComplete));
}

template <class Framework>
RoutineHandle FileService<Framework>::EnsureReadableFile(std::string path, OnPath onComplete) {
    return this->StartRoutine(EnsuringReadableFile(std::move(path), std::move(onComplete)));
}

template <class Framework>
Routine FileService<Framework>::EnsuringReadableFile(std::string path, OnPath onComplete) {
    // A relative path is always a sub path: the process's working folder is none of ours.
    bool isFullPath = path.starts_with('/') || path.starts_with(JarPrefix);
    if (isFullPath) co_await CheckExists(path, [&isFullPath](bool exists) { isFullPath = exists; });

    if (!isFullPath) {
        Result<std::string> found;
        co_await FindingFile(path, [&found](const Result<std::string>& result) { found = result; });
        if (found.Failed()) co_return Report(onComplete, ReportForFailedLookUp(found));
        path = found.Obj();
    }

    if (FileServiceExtensions::IsReadable(GetLocation(path))) co_return Report(onComplete, Result<std::string>(path));
    co_await Copying(path, GenerateFilePath(fs::path(path).filename().string(), true), std::move(onComplete));
}

template <class Framework>
bool FileService<Framework>::Delete(const std::string& path) {
    if (!FileServiceExtensions::IsWritable(GetLocation(path))) return false;
    if (fs::remove_all(path) == 0) {
        throw fs::filesystem_error("cannot delete", path, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return true;
}

template <class Framework>
RoutineHandle FileService<Framework>::ClearLocalData(OnComplete<> onComplete) {
    return this->StartRoutine(ClearingLocalData(std::move(onComplete)));
}

template <class Framework>
Routine FileService<Framework>::ClearingLocalData(OnComplete<> onComplete) {
    const auto tryDelete = [](const std::string& path) {
        try {
            return Delete(path);
        } catch (const fs::filesystem_error& error) {
            // A write's temporary file, for one, may have gone since it was listed.
            return error.code() == std::errc::no_such_file_or_directory;
        }
    };

    std::vector<std::string> paths;
    for (const std::string& root : std::array{Storage::PersistentFolder(), Storage::CacheFolder()}) {
        try {
            for (const auto list : {GetFilesAtPath, GetDirectoriesAtPath}) {
                for (std::string& path : list(root, true)) paths.push_back(std::move(path));
            }
        } catch (const fs::filesystem_error&) {
            co_return Report(onComplete, {ErrorType::BadFile, "Could not delete path: " + root});
        }
        co_await NextFrame{};
    }

    for (const std::string& path : paths) {
        if (!tryDelete(path)) co_return Report(onComplete, {ErrorType::BadFile, "Could not delete path: " + path});
        co_await NextFrame{};
    }
    Report(onComplete, {});
}

} // namespace Pelmar::Common
