#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Common {

/// Which storage root a path lies under. `Compressed` is inside the application package.
enum class FileLocation { General, Persistent, Temporary, Compressed, ReadOnly };
enum class LocationType { File, Directory };

namespace FileServiceExtensions {

/// Whether it can be opened as a plain file.
constexpr bool IsReadable(FileLocation location) {
    return location != FileLocation::Compressed;
}

constexpr bool IsWritable(FileLocation location) {
    return location != FileLocation::Compressed && location != FileLocation::ReadOnly;
}

} // namespace FileServiceExtensions

/// The file service's storage roots and path arithmetic, which need no service. Main thread only.
class FilePaths {
public:
    static constexpr std::string_view JarPrefix = "jar:file:///";

    /// In search order: the application package, persistent data, the temporary cache, the streaming assets.
    static std::array<std::string, 4> RootPaths();
    /// A root counts wherever in the path it stands, so a "file://" URL has the location of its file.
    static FileLocation GetLocation(std::string_view path);

    /// Turns every run of slashes and backslashes into one slash. Not for URLs.
    static std::string ValidateSeparatorPathing(std::string_view path);
    /// From the last dot of the last segment; empty without one, or with nothing after it.
    static std::string_view ExtensionOf(std::string_view path);

    /// Under the temporary cache or the persistent data; an absolute sub path replaces the root.
    /// Throws `std::invalid_argument` for a relative one that climbs out of it.
    static std::string GenerateFilePath(std::string_view subpath, bool temporary);
    /// A new UUID and the extension, with a dot between them unless the extension has one.
    static std::string GenerateFileName(std::string_view extension);

    /// What lies directly in a folder, sorted by name; nothing for a missing folder. A link counts as a file.
    static std::vector<std::string> GetFilesAtPath(const std::string& directoryPath, bool fullPath);
    static std::vector<std::string> GetDirectoriesAtPath(const std::string& directoryPath, bool fullPath);

protected:
    /// Whether the sub path, put behind any root, would lead out of it.
    static bool ClimbsOut(std::string_view subPath);
    /// Whether `GenerateFilePath` gives a path under its root.
    static bool StaysLocal(std::string_view subPath, bool temporary);
    static std::string JoinToRoot(std::string_view root, std::string_view subPath);
    /// Follows links, and gives false where the system gives an error.
    static bool IsFile(const std::string& path);
    /// Replaces `to` in one step, so that a failure loses neither file.
    static void RenameFile(const std::string& from, const std::string& to);
};

} // namespace Pelmar::Common
