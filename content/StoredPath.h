#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pelmar::Common {

/// Where a content path or a file name lies below a storage root: without leading separators, and with "/" as the only
/// one. Nothing for a path that would leave the root, or that names the root itself.
std::optional<std::string> StoredPath(std::string_view path);

} // namespace Pelmar::Common
