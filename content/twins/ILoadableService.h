#pragma once

#include "content/ILoadableService.h"
#include "core/twins/VenturisCopy.h"

namespace Pelmar::Venturis {

using Status = Common::Status;
using ILoadableService = Common::ILoadableService<VenturisCopy>;

} // namespace Pelmar::Venturis
