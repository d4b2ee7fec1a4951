#include <filesystem>

#include "core/files/FileService.h"
#include "core/twins/Error.h"
#include "engine/net/WebRequest.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Framework>
RoutineHandle FileService<Framework>::FindFile(std::string subPath, OnPath onComplete) {
    return this->StartRoutine(FindingFile(std::move(subPath), std::move(onComplete)));
}

template <class Framework>
Routine FileService<Framework>::FindingFile(std::string subPath, OnPath onComplete) {
    const std::string where = "when FindingFile at " + subPath;
    if (ClimbsOut(subPath)) co_return Report(onComplete, {ErrorType::InvalidAccess, where});

    for (const std::string& root : RootPaths()) {
        if (root.empty()) continue;
        const std::string candidate = JoinToRoot(root, subPath);
        bool exists = false;
        co_await CheckExists(candidate, [&exists](bool answer) { exists = answer; });
        if (exists) co_return Report(onComplete, Result<std::string>(candidate));
    }
    Report(onComplete, {ErrorType::DoesNotExist, where});
}

template <class Framework>
RoutineHandle FileService<Framework>::Exists(std::string path, OnAnswer onResult) {
    return this->StartRoutine(CheckExists(std::move(path), std::move(onResult)));
}

template <class Framework>
Routine FileService<Framework>::CheckExists(std::string path, OnAnswer onResult) {
    if (GetLocation(path) == FileLocation::Compressed) {
        co_await CheckForCompressedFile(std::move(path), std::move(onResult));
    } else if (onResult) {
        std::error_code unreadable;
        onResult(std::filesystem::exists(path, unreadable));
    }
}

template <class Framework>
Routine FileService<Framework>::CheckForCompressedFile(std::string path, OnAnswer onComplete) {
    const Shared<WebRequest> request = WebRequest::Get(std::move(path));
    co_await request->Send();
    if (onComplete) onComplete(!request->Failed());
}

template <class Framework>
auto FileService<Framework>::GetFileSize(const std::string& path) -> Result<std::int64_t> {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {ErrorType::DoesNotExist, path};
    return Result<std::int64_t>(static_cast<std::int64_t>(size));
}

} // namespace Pelmar::Common
