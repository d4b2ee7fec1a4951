#include "engine/runtime/Files.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel::Files {
namespace {

namespace fs = std::filesystem;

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
        if (moved <= 0) Fail(file, moved < 0 ? errno : EIO);
        done += moved;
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
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);

    std::string temporary = folder / ".partial-XXXXXX";
    const Descriptor target{mkostemp(temporary.data(), O_CLOEXEC), file};
    try {
        Transfer(file, content.size(), onProgress,
                 [&](std::size_t offset, std::size_t count) { return write(target, content.data() + offset, count); });
        if (fchmod(target, 0644) != 0 || fsync(target) != 0 || rename(temporary.c_str(), file.c_str()) != 0) Fail(file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

} // namespace Vantel::Files
