#pragma once

#include "core/records/BundleRecords.h"
#include "core/records/Hosting.h"
#include "core/twins/VenturisCopy.h"

namespace Pelmar::Venturis {

using Hosting = Common::Hosting<VenturisCopy>;
using RemoteUpdate = Common::RemoteUpdate<VenturisCopy>;
using BundleResource = Common::BundleResource<VenturisCopy>;
using CacheReference = Common::CacheReference<VenturisCopy>;
using CacheReferences = Common::CacheReferences<VenturisCopy>;

} // namespace Pelmar::Venturis
