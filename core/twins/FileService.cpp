#include "core/twins/FileService.h"

#include <filesystem>

#include "engine/reflect/Type.h"

namespace fs = std::filesystem;

namespace Pelmar::Venturis {

VANTEL_TYPE(FileService);

LocationType FileService::GetLocationType(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) throw fs::filesystem_error("cannot examine", path, error);
    return fs::is_directory(status) ? LocationType::Directory : LocationType::File;
}

void FileService::Move(const std::string& from, const std::string& to) {
    if (GetLocationType(from) == LocationType::Directory) {
        throw fs::filesystem_error("cannot move", from, to, std::make_error_code(std::errc::is_a_directory));
    }
    RenameFile(from, to);
}

} // namespace Pelmar::Venturis
