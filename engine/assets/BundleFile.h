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

/// How much of a bundle is read as it opens. What comes from outside is read whole: every entry to its end, which
/// tests its checksum and its size, and every asset's fields are parsed, so that damage shows at once. What ships with
/// the app is trusted that far, and an asset is read only when it is first used.
enum class Reading { Whole, Manifest };

/// Throws a `DataError` for what is not a bundle, or not a whole one. Any thread may call it; `onProgress` hears the
/// share read, on that thread. The bundle is not added to the loaded set.
Shared<Bundle> Open(Bytes file, Reading reading = Reading::Whole, const Files::Progress& onProgress = {});

/// The same for a file, which stays open and is read an asset at a time. It may be deleted or replaced meanwhile.
Shared<Bundle> OpenFile(const std::string& path, Reading reading = Reading::Whole,
                        const Files::Progress& onProgress = {});

Bytes Write(std::string_view name, const std::vector<PackedAsset>& assets);

} // namespace Vantel::BundleFile
