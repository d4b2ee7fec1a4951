#pragma once

#include <filesystem>
#include <functional>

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

} // namespace Vantel::Files
