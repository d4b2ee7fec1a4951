/*
 * Judges a path by its text alone, without asking the disk.
 */
#include "content/StoredPath.h"

#include <filesystem>

#include "engine/runtime/Strings.h"

namespace Pelmar::Common {

std::optional<std::string> StoredPath(std::string_view path) {
    if (path.find('\0') != path.npos) return std::nullopt;
    const std::filesystem::path given = Vantel::Strings::ReplaceAll(path, "\\", "/");
    const std::filesystem::path stored = given.relative_path().lexically_normal();
    // Normalising first leaves ".." only at the front: "a/../b" becomes "b", while "a/../../b"
    // becomes "../b" and is refused.
    if (stored.empty() || stored == "." || *stored.begin() == "..") return std::nullopt;
    return stored.generic_string();
}

} // namespace Pelmar::Common
