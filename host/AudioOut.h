#pragma once

#include <filesystem>
#include <fstream>
#include <span>

namespace Halcyra {

/// Writes the listener's mix to a 16-bit WAV file, which is whole after every frame, however the run ends.
class AudioOut {
public:
    /// Throws a `UsageError` when the file cannot be made.
    explicit AudioOut(std::filesystem::path file);

    /// Throws, once, when the file takes no more; what comes after that is dropped.
    void Append(std::span<const float> mix);

private:
    void WriteHeader();

    std::filesystem::path _file;
    std::ofstream _stream;
    std::uint32_t _size = 0; ///< Of the samples, in bytes.
};

} // namespace Halcyra
