/*
 * Locates the source and build folders fixed at compile time, and makes temporary folders.
 */
#include "tests/support/Folders.h"

#include <cstdlib>

namespace Testing {

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}
std::filesystem::path BuildFolder() {
    return BUILD_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "halcyra-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so afterwards `pattern` holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error{errno, std::generic_category(), pattern};
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Testing
