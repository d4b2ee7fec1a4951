/*
 * Collects raw chunks from a descriptor in a buffer and hands them out line by line. `Ready` reads
 * only what is already waiting, while `Next` blocks until a line or the end has come.
 */
#include "host/script/LineReader.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "host/ExitStatus.h"

namespace Halcyra {
namespace {

int OpenForReading(const std::string& path) {
    // A duplicate, so that the destructor does not close the process's own standard input.
    if (path == "-") return dup(STDIN_FILENO);
    std::error_code ignored;
    // Opening a directory for reading would succeed and fail only at the first read.
    return std::filesystem::is_directory(path, ignored) ? -1 : open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

LineReader::LineReader(const std::string& path) : _descriptor(OpenForReading(path)) {
    if (_descriptor < 0) throw UsageError("Cannot read the script " + path);
}

LineReader::~LineReader() {
    close(_descriptor);
}

bool LineReader::Ready() {
    // With a timeout of 0, poll only asks.
    pollfd input{.fd = _descriptor, .events = POLLIN};
    while (!HasLine() && poll(&input, 1, 0) > 0) ReadMore();
    return HasLine();
}

std::optional<std::string> LineReader::Next() {
    while (!HasLine()) ReadMore();
    if (_pending.empty()) return std::nullopt;

    const std::string line = _pending.substr(0, _pending.find('\n'));
    // A last line without a line break is returned too: the erase simply stops at the buffer's
    // end.
    _pending.erase(0, line.size() + 1);
    return line;
}

void LineReader::ReadMore() {
    std::array<char, 4096> chunk;
    const ssize_t count = read(_descriptor, chunk.data(), chunk.size());
    if (count < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "Cannot read the script");
    if (count > 0) _pending.append(chunk.data(), static_cast<std::size_t>(count));
    // Only a read of 0 bytes is the end. An interrupted one gives -1, and the caller's loop tries
    // again.
    _ended = count == 0;
}

} // namespace Halcyra
