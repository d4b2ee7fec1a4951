#pragma once

#include "content/requests/VantelApiRequestService.h"
#include "content/requests/VantelFileRequestService.h"
#include "content/twins/RequestResults.h"

namespace Pelmar::Venturis {

using IFileRequestService = Common::IFileRequestService<VenturisCopy>;
using IApiRequestService = Common::IApiRequestService<VenturisCopy>;
using VantelWebRequestService = Common::VantelWebRequestService<VenturisCopy>;

class VantelFileRequestService final : public Common::VantelFileRequestService<VenturisCopy> {};
class VantelApiRequestService final : public Common::VantelApiRequestService<VenturisCopy> {};

} // namespace Pelmar::Venturis
