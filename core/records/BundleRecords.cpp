/*
 * Registers the fields of three record templates with the engine's reflection, each under the name
 * of its member. `CacheReferences` describes just the one field that holds its references.
 */
#include "core/records/BundleRecords.h"

#include "core/twins/VenturisCopy.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void BundleResource<Copy>::Describe(Type<BundleResource>& type) {
    type.Field("Location", &BundleResource::Location);
    type.Field("Path", &BundleResource::Path);
    type.Field("Version", &BundleResource::Version);
}

template <class Copy>
void CacheReference<Copy>::Describe(Type<CacheReference>& type) {
    type.Field("Name", &CacheReference::Name);
    type.Field("Version", &CacheReference::Version);
}

template <class Copy>
void CacheReferences<Copy>::Describe(Type<CacheReferences>& type) {
    type.Field("References", &CacheReferences::References);
}

// The `Describe` bodies are visible only in this source, so each record is instantiated for both
// copies; a further copy needs its own lines here to link.
template struct BundleResource<HostCopy>;
template struct BundleResource<Venturis::VenturisCopy>;
template struct CacheReference<HostCopy>;
template struct CacheReference<Venturis::VenturisCopy>;
template struct CacheReferences<HostCopy>;
template struct CacheReferences<Venturis::VenturisCopy>;

} // namespace Pelmar::Common
