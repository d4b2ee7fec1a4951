#pragma once

#include "engine/assets/Bundle.h"

/// The form of a `.vantel3d` file: a zip whose "manifest.json" gives the bundle's name and lists each asset's path and
/// type. The Nth asset's fields are "N.json" and its payload "N.bin"; no name in the file ever reaches the file system.
namespace Vantel::BundleFile {

inline constexpr std::string_view Extension = ".vantel3d";

struct PackedAsset {
    std::string path;
    AssetContent content;
};

/// Throws a `DataError` for what is not a bundle. Any thread may call it. The bundle is not added to the loaded set.
Shared<Bundle> Open(Bytes file);

/// The same for a file, which stays open and is read an asset at a time. It may be deleted or replaced meanwhile.
Shared<Bundle> OpenFile(const std::string& path);

Bytes Write(std::string_view name, const std::vector<PackedAsset>& assets);

} // namespace Vantel::BundleFile
