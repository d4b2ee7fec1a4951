#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/runtime/Bytes.h"

/// Whole-file reads and writes, for any thread. Every failure is a `std::system_error` that names the file.
namespace Vantel::Files {

inline constexpr std::size_t ChunkSize = 1 << 20;

/// Hears the fraction done after every chunk. It may throw to give the transfer up.
using Progress = std::function<void(float)>;

/// A file that ends early is a failure.
Bytes Read(const std::filesystem::path& file, const Progress& onProgress = {});

/// Writes a temporary file beside `file`, syncs it and renames it, so that whatever happens the file holds either its
/// old content or all of the new. Makes missing folders.
void WriteAtomically(const std::filesystem::path& file, ByteView content, const Progress& onProgress = {});

/// The name of every temporary file that a write makes, followed by six random characters.
inline constexpr std::string_view PartialPrefix = ".partial-";

/// A new empty file beside `file`, for a writer that fills it by its path. It becomes `file` by `Commit` and is
/// removed if it never does. While it exists its process holds a lock on it, so that a sweep leaves it alone.
class PartialFile {
public:
    /// Makes missing folders.
    explicit PartialFile(std::filesystem::path file);
    ~PartialFile();
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    const std::filesystem::path& Path() const { return _temporary; }
    int Descriptor() const { return _descriptor; }

    /// Syncs what was written by any means and renames it to the file. Once only.
    void Commit();

private:
    std::filesystem::path _file;
    std::filesystem::path _temporary;
    int _descriptor = -1;
    bool _committed = false;
};

/// Renames a file that cannot be read to its name and `suffix`, or that and a number where the name is taken, so that
/// nothing set aside before is lost. Answers the new name.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix);

/// Removes the temporary files that writes cut short by a kill or a crash left in `folder`, and with `recursive` in
/// the folders below it, but none that a running write holds. Follows no link. Answers how many it removed, and
/// throws nothing: what it cannot read or remove it leaves.
int SweepLeftovers(const std::filesystem::path& folder, bool recursive);

} // namespace Vantel::Files
