#include "content/bundles/BundleVersions.h"

#include <algorithm>

#include "core/twins/VenturisCopy.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/Bundles.h"
#include "engine/device/Storage.h"
#include "engine/reflect/Records.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

std::filesystem::path ReferencesFile() {
    return std::filesystem::path{Storage::PersistentFolder()} / BundleVersions<HostCopy>::CacheReferencesFilename;
}

} // namespace

template <class Copy>
std::size_t BundleVersions<Copy>::IndexOf(std::string_view bundle) const {
    const auto found = std::ranges::find(_cacheReferences, Strings::Lower(bundle), &CacheReference<Copy>::Name);
    return found - _cacheReferences.begin();
}

template <class Copy>
int BundleVersions<Copy>::GetCachedVersion(std::string_view bundle) const {
    return IsCached(bundle) ? static_cast<int>(_cacheReferences[IndexOf(bundle)].Version) : -1;
}

template <class Copy>
void BundleVersions<Copy>::SetCacheReference(std::string_view bundleName, std::uint32_t version, bool writeToDisk) {
    if (!IsCached(bundleName)) _cacheReferences.push_back({Strings::Lower(bundleName)});
    _cacheReferences[IndexOf(bundleName)].Version = version;
    if (writeToDisk) WriteCacheReferences();
}

template <class Copy>
bool BundleVersions<Copy>::ClearCacheReference(std::string_view bundleName, bool writeToDisk) {
    if (!IsCached(bundleName)) return false;
    BundleCache::RemoveAllVersions(Strings::Lower(bundleName));
    _cacheReferences.erase(_cacheReferences.begin() + IndexOf(bundleName));
    if (writeToDisk) WriteCacheReferences();
    return true;
}

template <class Copy>
bool BundleVersions<Copy>::ClearCache(const std::vector<std::string>& whitelist) {
    bool cleared = false;
    for (const CacheReference<Copy>& reference : std::vector{_cacheReferences}) {
        const bool kept = std::ranges::find(whitelist, reference.Name) != whitelist.end();
        if (!kept && ClearCacheReference(reference.Name, false)) cleared = true;
    }
    if (cleared) WriteCacheReferences();
    return cleared;
}

template <class Copy>
void BundleVersions<Copy>::ClearCache() {
    std::error_code error;
    std::filesystem::remove(ReferencesFile(), error);
    if (!BundleCache::Clear() || error) Log::Warning("The bundle cache could not be cleared completely.");
    Bundles::ReleaseUnusedAssets();
}

template <class Copy>
void BundleVersions<Copy>::ReadCacheReferences() {
    _cacheReferences.clear();
    try {
        if (!exists(ReferencesFile())) return;
        _cacheReferences = Records::FromJson<CacheReferences<Copy>>(AsText(Files::Read(ReferencesFile()))).References;
        Log::Info("Loaded cached references for asset bundles.");
    } catch (const std::runtime_error& failure) {
        Log::Warning("Unable to read [{}]: {}", CacheReferencesFilename, failure.what());
    }
}

template <class Copy>
void BundleVersions<Copy>::WriteCacheReferences() const {
    try {
        Files::WriteAtomically(ReferencesFile(), AsBytes(Records::ToJson(CacheReferences<Copy>{_cacheReferences})));
        Log::Info("Saved latest cached references for asset bundles.");
    } catch (const std::system_error& failure) {
        Log::Error("Unable to write [{}]: {}", CacheReferencesFilename, failure.what());
    }
}

template class BundleVersions<HostCopy>;
template class BundleVersions<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
