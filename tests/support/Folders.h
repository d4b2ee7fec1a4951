#pragma once

#include <filesystem>

namespace Testing {

/// The project's root, and the folder that holds the built programs, the package and the bundles.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

/// An empty folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& below) const { return _path / below; }

private:
    std::filesystem::path _path;
};

} // namespace Testing
