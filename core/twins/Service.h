#pragma once

#include "core/services/Service.h"
#include "core/twins/VenturisCopy.h"

namespace Pelmar::Venturis {

using IService = Common::IService<VenturisCopy>;
using Service = Common::Service<VenturisCopy>;
using RequireService = Common::RequireService<VenturisCopy>;

} // namespace Pelmar::Venturis
