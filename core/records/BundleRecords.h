#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/HostCopy.h"
#include "engine/reflect/Described.h"

namespace Pelmar::Common {

/// One entry of the bundle service's preload list.
template <class Copy>
struct BundleResource {
    enum class BundleLocation { PersistentDataPath, StreamingAssets, Web };

    static void Describe(Vantel::Type<BundleResource>& type);

    BundleLocation Location = BundleLocation::PersistentDataPath;
    /// Below the location; for `Web`, the address.
    std::string Path;
    int Version = 0;
};

/// The version of the stored copy of one downloaded bundle.
template <class Copy>
struct CacheReference {
    static void Describe(Vantel::Type<CacheReference>& type);

    std::string Name;
    std::uint32_t Version = 0;
};

/// What "cache_references.json" holds.
template <class Copy>
struct CacheReferences {
    static void Describe(Vantel::Type<CacheReferences>& type);

    std::vector<CacheReference<Copy>> References;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using BundleResource = Common::BundleResource<HostCopy>;
using CacheReference = Common::CacheReference<HostCopy>;
using CacheReferences = Common::CacheReferences<HostCopy>;

} // namespace Pelmar::Services
