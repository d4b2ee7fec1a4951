/*
 * Reads and writes whole files through POSIX descriptors, in chunks that a caller can follow or
 * cut short by throwing. Reading takes the size once and fills a buffer of that size; writing
 * fills a locked temporary file in the target's folder, which Commit renames over the target. The
 * lock ties writers to the sweep: SweepLeftovers deletes a temporary file only if it can take that
 * lock itself.
 */
#include "engine/runtime/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel::Files {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at each call, so errno must still be that of the failed call
// there.
[[noreturn]] void Fail(const fs::path& file, int code = errno) {
    throw std::system_error{code, std::generic_category(), file.string()};
}

class Descriptor {
public:
    Descriptor(int number, const fs::path& file) : _number(number) {
        if (number < 0) Fail(file);
    }
    ~Descriptor() { close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    operator int() const { return _number; }

private:
    int _number;
};

/// Calls `move(offset, count)`, which is a `read` or a `write`, until `size` bytes have gone.
template <class Move>
void Transfer(const fs::path& file, std::size_t size, const Progress& onProgress, Move move) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t moved = move(done, std::min(size - done, ChunkSize));
        if (moved < 0 && errno == EINTR) continue;
        // In a read, zero bytes mean that the file ended before the size seen at the start, which
        // is reported as EIO.
        if (moved <= 0) Fail(file, moved < 0 ? errno : EIO);
        done += moved;
        // A file of 2.5 chunks reports 0.4, 0.8 and 1 if each call moves all it is asked for; an
        // empty one reports nothing.
        if (onProgress) onProgress(static_cast<float>(done) / static_cast<float>(size));
    }
}

} // namespace

Bytes Read(const fs::path& file, const Progress& onProgress) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor source{open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), file};
    struct stat status {};
    if (fstat(source, &status) != 0) Fail(file);
    if (!S_ISREG(status.st_mode)) Fail(file, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

    Bytes content(status.st_size);
    Transfer(file, content.size(), onProgress,
             [&](std::size_t offset, std::size_t count) { return read(source, content.data() + offset, count); });
    return content;
}

void WriteAtomically(const fs::path& file, ByteView content, const Progress& onProgress) {
    PartialFile partial{file};
    Transfer(file, content.size(), onProgress, [&](std::size_t offset, std::size_t count) {
        return write(partial.Descriptor(), content.data() + offset, count);
    });
    partial.Commit();
}

PartialFile::PartialFile(fs::path file) : _file(std::move(file)) {
    // The path is made absolute so that a bare file name has a folder too. Sharing the folder with
    // the target keeps the rename within one file system.
    const fs::path folder = fs::absolute(_file).parent_path();
    fs::create_directories(folder);

    std::string temporary = folder / (std::string{PartialPrefix} + "XXXXXX");
    _descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (_descriptor < 0) Fail(_file);
    _temporary = std::move(temporary);
    // Where the file system has no locks, a sweep by another process at this very moment is the risk.
    flock(_descriptor, LOCK_EX | LOCK_NB);
}

PartialFile::~PartialFile() {
    if (!_committed) unlink(_temporary.c_str());
    close(_descriptor);
}

void PartialFile::Commit() {
    if (_committed) throw std::logic_error{"A partial file is committed once"};
    // mkostemp makes the file accessible to its owner alone, hence the new mode. The sync comes
    // before the rename, or a crash could leave the target's name on content that never reached
    // the disk.
    if (fchmod(_descriptor, 0644) != 0 || fsync(_descriptor) != 0 || rename(_temporary.c_str(), _file.c_str()) != 0)
        Fail(_file);
    _committed = true;
}

fs::path SetAside(const fs::path& file, std::string_view suffix) {
    constexpr int Tries = 1000;
    for (int number = 1; number <= Tries; ++number) {
        const fs::path aside = file.string() + std::string{suffix} + (number > 1 ? fmt::format("-{}", number) : "");
        // The kernel checks and renames in one step, so a name taken meanwhile gives EEXIST and
        // the next number is tried: x.unreadable, x.unreadable-2, and so on up to -1000.
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno != EEXIST) Fail(file);
    }
    Fail(file, EEXIST);
}

int SweepLeftovers(const fs::path& folder, bool recursive) {
    int removed = 0;
    const auto sweep = [&removed](const fs::directory_entry& entry) {
        std::error_code error;
        // is_regular_file follows links, so a link to a file needs its own test.
        if (!entry.path().filename().string().starts_with(PartialPrefix) || !entry.is_regular_file(error) ||
            entry.is_symlink(error)) {
            return;
        }
        const int descriptor = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
        if (descriptor < 0) return;
        // A write that is still running holds its lock.
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && unlink(entry.path().c_str()) == 0) ++removed;
        close(descriptor);
    };

    std::error_code error;
    constexpr auto options = fs::directory_options::skip_permission_denied;
    if (recursive) {
        for (fs::recursive_directory_iterator entry{folder, options, error}, end; !error && entry != end;
             entry.increment(error)) {
            sweep(*entry);
        }
    } else {
        for (fs::directory_iterator entry{folder, options, error}, end; !error && entry != end; entry.increment(error))
            sweep(*entry);
    }
    return removed;
}

} // namespace Vantel::Files
