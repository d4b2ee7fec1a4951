#pragma once

#include <string_view>

#include "core/records/BundleRecords.h"

namespace Pelmar::Common {

/// The asset-bundle service's memory of the version under which each web bundle was last cached, by which a start
/// without a server still finds the copy. Bundle names are taken in lower case.
template <class Copy>
class BundleVersions {
public:
    /// In the persistent data folder.
    static constexpr std::string_view CacheReferencesFilename = "cache_references.json";

    bool IsCached(std::string_view bundle) const { return IndexOf(bundle) != _cacheReferences.size(); }
    /// -1 for a bundle that is not remembered.
    int GetCachedVersion(std::string_view bundle) const;

    void SetCacheReference(std::string_view bundleName, std::uint32_t version, bool writeToDisk);
    /// Also removes the bundle's cached copies. False when it was not remembered.
    bool ClearCacheReference(std::string_view bundleName, bool writeToDisk);

    bool ClearCache(std::string_view bundle) { return ClearCacheReference(bundle, true); }
    /// Clears every bundle whose name is not, exactly, in the list. True when there was one.
    bool ClearCache(const std::vector<std::string>& whitelist);
    /// Deletes the file and the whole cache. A running service keeps its list.
    static void ClearCache();

    /// A file that is missing or unreadable is an empty list.
    void ReadCacheReferences();
    /// Replaces the file atomically. A failure is logged.
    void WriteCacheReferences() const;

private:
    std::size_t IndexOf(std::string_view bundle) const;

    std::vector<CacheReference<Copy>> _cacheReferences;
};

} // namespace Pelmar::Common
