#pragma once

#include "content/gif/Flipreel.h"
#include "core/twins/Error.h"

namespace Pelmar::Venturis {

using Flipreel = Common::Flipreel<VenturisCopy>;
using Extension = Common::Extension;

} // namespace Pelmar::Venturis
