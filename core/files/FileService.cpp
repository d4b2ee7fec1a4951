#include "core/files/FileService.h"

#include <filesystem>

#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

// A template is instantiated once, so its duties are gathered here.
#include "core/files/FileServiceChanges.inl"
#include "core/files/FileServiceLookUp.inl"
#include "core/files/FileServiceTransfers.inl"
#include "core/files/FileServiceTyped.inl"

template class Pelmar::Common::FileService<Pelmar::HostCopy>;
template class Pelmar::Common::FileService<Pelmar::Venturis::VenturisCopy>;

using namespace Vantel;
namespace fs = std::filesystem;

namespace Pelmar::Services {

VANTEL_TYPE(FileService);

LocationType FileService::GetLocationType(const std::string& path) {
    std::error_code unreadable;
    const fs::file_status status = fs::status(path, unreadable);
    return unreadable || fs::is_directory(status) ? LocationType::Directory : LocationType::File;
}

void FileService::Move(const std::string& from, const std::string& to) {
    if (GetLocationType(from) == LocationType::Directory) {
        MoveFolder(from, to);
    } else {
        MoveFile(from, to);
    }
}

void FileService::MoveFile(const std::string& from, const std::string& to) {
    if (!IsFile(from)) return;
    try {
        RenameFile(from, to);
    } catch (const std::system_error& error) {
        Log::Error("Failed to move File from {} to {} {}", from, to, error.what());
        throw;
    }
}

void FileService::MoveFolder(const std::string& from, const std::string& to) {
    std::error_code missing;
    if (!fs::is_directory(from, missing)) return;
    if (fs::is_directory(to, missing) && !fs::equivalent(from, to) && !fs::is_empty(to)) {
        throw fs::filesystem_error("cannot replace", to, std::make_error_code(std::errc::directory_not_empty));
    }
    try {
        fs::rename(from, to);
    } catch (const std::system_error& error) {
        Log::Error("Failed to move Folder from {} to {} {}", from, to, error.what());
        throw;
    }
}

} // namespace Pelmar::Services
