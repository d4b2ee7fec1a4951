#pragma once

#include "core/twins/VenturisCopy.h"
#include "media/camera/Blitter.h"

namespace Pelmar::Venturis {

using Blitter = Common::Blitter<VenturisCopy>;

} // namespace Pelmar::Venturis
