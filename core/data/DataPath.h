#pragma once

#include <string>
#include <utility>

// A record type says where its instances live in a static member named `StoredAt`, which derived types inherit:
//
//     static inline const BundleData StoredAt{"Assets/AssetBundles/Data/DroidModel", "Data"};
//
// There are three families of these annotations, and a `DataService` reads only that of its own framework copy.

namespace Pelmar::Common {

struct DataPath {
    explicit DataPath(std::string path) : Path(std::move(path)) {}
    virtual ~DataPath() = default;

    const std::string Path;
};

/// The assets of the type in the loaded bundle of that name. `Path` is only where they are authored.
template <class Family>
struct BundleData : Family {
    BundleData(std::string path, std::string bundle) : Family(std::move(path)), Bundle(std::move(bundle)) {}

    const std::string Bundle;
};

/// The assets of the type under a path of the resource folder.
template <class Family>
struct ResourceData : Family {
    explicit ResourceData(std::string path) : Family(std::move(path)) {}
    /// An absolute `path` stands alone.
    ResourceData(const std::string& path, const std::string& root)
        : Family(path.starts_with('/') || root.empty() ? path : root + (root.ends_with('/') ? "" : "/") + path) {}
};

} // namespace Pelmar::Common

namespace Pelmar {

struct DataPath : Common::DataPath {
    using Common::DataPath::DataPath;
};
using BundleData = Common::BundleData<DataPath>;
using ResourceData = Common::ResourceData<DataPath>;

/// Data for the authoring tools alone, which the data service refuses.
struct EditorData : DataPath {
    using DataPath::DataPath;
};

} // namespace Pelmar
