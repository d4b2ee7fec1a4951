#pragma once

#include <optional>
#include <string>

/// The bridge's copies of downloaded bundles. Each is a file in the persistent folder, named by a new GUID, and the
/// stored setting whose key is its URL holds its path. A download goes to a temporary file beside them first, which
/// becomes a copy only once the bundle in it has loaded whole.
namespace VantelWrapper::StoredBundles {

/// Forgets a copy whose file is gone.
std::optional<std::string> Find(const std::string& url);

/// A new name for a download in the persistent folder, whose leftovers the sweep at start-up knows.
std::string NewDownload();

/// Renames the finished download to a copy, and only then records it. A failure is logged, removes the download,
/// and costs only another download next time.
bool Keep(const std::string& url, const std::string& download);

/// Removes a download that is not kept.
void Discard(const std::string& download);

void Drop(const std::string& url);

} // namespace VantelWrapper::StoredBundles
