#include "core/files/FilePaths.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "core/utils/Uuid.h"
#include "engine/device/Storage.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;
namespace fs = std::filesystem;

namespace Pelmar::Common {
namespace {

std::string LocalRoot(bool temporary) {
    return temporary ? Storage::CacheFolder() : Storage::PersistentFolder();
}

std::vector<std::string> List(const std::string& folder, LocationType wanted, bool fullPath) {
    std::vector<std::string> paths;
    std::error_code missing;
    if (!fs::is_directory(folder, missing)) return paths;

    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (fs::is_directory(entry.symlink_status()) != (wanted == LocationType::Directory)) continue;
        paths.push_back(fullPath ? entry.path() : entry.path().filename());
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace

std::array<std::string, 4> FilePaths::RootPaths() {
    return {Storage::PackageFile(), Storage::PersistentFolder(), Storage::CacheFolder(), Storage::StreamingFolder()};
}

FileLocation FilePaths::GetLocation(std::string_view path) {
    const auto isUnder = [path](const std::string& root) { return !root.empty() && Strings::Contains(path, root); };
    // The streaming assets come first, because their URL holds the package's path.
    if (isUnder(Storage::StreamingFolder())) return FileLocation::Compressed;
    if (isUnder(Storage::PersistentFolder())) return FileLocation::Persistent;
    if (isUnder(Storage::CacheFolder())) return FileLocation::Temporary;
    return isUnder(Storage::PackageFile()) ? FileLocation::ReadOnly : FileLocation::General;
}

std::string FilePaths::ValidateSeparatorPathing(std::string_view path) {
    std::string clean;
    for (const char c : path) {
        if (c != '/' && c != '\\') {
            clean += c;
        } else if (!clean.ends_with('/')) {
            clean += '/';
        }
    }
    return clean;
}

std::string_view FilePaths::ExtensionOf(std::string_view path) {
    const size_t mark = path.find_last_of("./");
    return mark != path.npos && path[mark] == '.' && mark + 1 < path.size() ? path.substr(mark) : "";
}

std::string FilePaths::GenerateFilePath(std::string_view subpath, bool temporary) {
    if (ClimbsOut(subpath)) throw std::invalid_argument(fmt::format("[{}] leads out of its root", subpath));
    return fs::path(LocalRoot(temporary)) / subpath;
}

std::string FilePaths::GenerateFileName(std::string_view extension) {
    return fmt::format("{}{}{}", Uuid::CreateUuid(), Strings::Contains(extension, ".") ? "" : ".", extension);
}

std::vector<std::string> FilePaths::GetFilesAtPath(const std::string& directoryPath, bool fullPath) {
    return List(directoryPath, LocationType::File, fullPath);
}

std::vector<std::string> FilePaths::GetDirectoriesAtPath(const std::string& directoryPath, bool fullPath) {
    return List(directoryPath, LocationType::Directory, fullPath);
}

bool FilePaths::ClimbsOut(std::string_view subPath) {
    // The system would read the path only up to a null character, and so not the path that is checked here.
    if (subPath.find('\0') != subPath.npos) return true;

    // A backslash separates in a look-up, but is part of a name in a write.
    const auto climbs = [](const fs::path& path) {
        const fs::path normal = path.relative_path().lexically_normal();
        return !normal.empty() && *normal.begin() == "..";
    };
    return climbs(subPath) || climbs(ValidateSeparatorPathing(subPath));
}

bool FilePaths::StaysLocal(std::string_view subPath, bool temporary) {
    const std::string root = LocalRoot(temporary) + '/';
    if (subPath.starts_with(root)) return !ClimbsOut(subPath.substr(root.size()));
    return !subPath.starts_with('/') && !ClimbsOut(subPath);
}

std::string FilePaths::JoinToRoot(std::string_view root, std::string_view subPath) {
    const std::string_view scheme = root.starts_with(JarPrefix) ? JarPrefix : "";
    return std::string(scheme) + ValidateSeparatorPathing(fmt::format("{}/{}", root.substr(scheme.size()), subPath));
}

bool FilePaths::IsFile(const std::string& path) {
    std::error_code unreadable;
    return fs::is_regular_file(path, unreadable);
}

void FilePaths::RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link) {
        Files::WriteAtomically(to, Files::Read(from));
        fs::remove(from);
    } else if (error) {
        throw fs::filesystem_error("cannot move", from, to, error);
    }
}

} // namespace Pelmar::Common
