#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/AsyncResult.h"
#include "engine/runtime/Bytes.h"

/// Downloaded bundles, kept in the device's cache folder by URL and version. `BundleDownload` fills it and reads from
/// it. Main thread only.
namespace Vantel::BundleCache {

struct Key {
    std::string url;
    std::uint32_t version = 0;
};

/// False while a bundle is still being written.
bool Ready();

/// The file of the cached copy, if there is one.
std::optional<std::filesystem::path> Find(const Key& key);

/// Writes the copy on a worker, whole or not at all. The result says which.
AsyncResult<bool> Store(const Key& key, std::string_view bundleName, Bytes file);

/// A new name in the cache's folder for a download to go to, which `Keep` makes a copy.
std::filesystem::path NewDownload();
/// Renames the finished download to the copy, and answers whether it could; a download that is not kept is removed.
bool Keep(const Key& key, std::string_view bundleName, const std::filesystem::path& download);

void Remove(const Key& key);
/// Removes every version of the bundle of that name, whatever its URL.
void RemoveAllVersions(std::string_view bundleName);
/// Removes everything, and answers whether it could.
bool Clear();

} // namespace Vantel::BundleCache
