#pragma once

#include <optional>
#include <string>

namespace Halcyra {

/// Reads a file or standard input by lines, and can tell whether that would block: a window must go on running while
/// the program that drives it thinks.
class LineReader {
public:
    /// "-" is standard input. Throws a `UsageError` for a file that cannot be read.
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /// Whether `Next` would return at once.
    bool Ready();
    /// Nothing at the end of the input.
    std::optional<std::string> Next();

private:
    bool HasLine() const { return _ended || _pending.find('\n') != std::string::npos; }
    void ReadMore();

    int _descriptor;
    std::string _pending;
    bool _ended = false;
};

} // namespace Halcyra
