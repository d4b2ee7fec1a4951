#pragma once

#include "engine/assets/Bundle.h"
#include "engine/runtime/Files.h"

/// The form of a `.vantel3d` file: a zip whose "manifest.json" gives the bundle's name and lists each asset's path and
/// type. The Nth asset's fields are "N.json" and its payload "N.bin"; no name in the file ever reaches the file system.
namespace Vantel::BundleFile {

inline constexpr std::string_view Extension = ".vantel3d";

struct PackedAsset {
    std::string path;
    AssetContent content;
};

/// Throws a `DataError` for what is not a whole bundle: every entry is read to its end first, which tests its checksum
/// and its size, and every asset's fields are parsed. Any thread may call it; `onProgress` hears the share read, on
/// that thread. The bundle is not added to the loaded set.
Shared<Bundle> Open(Bytes file, const Files::Progress& onProgress = {});

/// The same for a file, which stays open and is read an asset at a time. It may be deleted or replaced meanwhile.
Shared<Bundle> OpenFile(const std::string& path, const Files::Progress& onProgress = {});

Bytes Write(std::string_view name, const std::vector<PackedAsset>& assets);

} // namespace Vantel::BundleFile
