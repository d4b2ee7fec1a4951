#pragma once

#include <optional>
#include <string>

#include "engine/routine/AsyncResult.h"
#include "engine/runtime/Bytes.h"

/// The bridge's copies of downloaded bundles. Each is a file in the persistent folder, named by a new GUID, and the
/// stored setting whose key is its URL holds its path.
namespace VantelWrapper::StoredBundles {

/// Forgets a copy whose file is gone.
std::optional<std::string> Find(const std::string& url);

/// Writes the whole file on a worker, and only then records it, whether or not anyone still waits. A failure is
/// logged, and costs only another download.
Vantel::AsyncResult<bool> Store(std::string url, Vantel::Bytes content);

void Drop(const std::string& url);

} // namespace VantelWrapper::StoredBundles
