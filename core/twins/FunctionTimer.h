#pragma once

#include "core/twins/VenturisCopy.h"
#include "core/utils/FunctionTimer.h"

namespace Pelmar::Venturis {

using FunctionTimer = Common::FunctionTimer<VenturisCopy>;

} // namespace Pelmar::Venturis
