#pragma once

#include "core/results/Operation.h"
#include "core/twins/Error.h"

namespace Pelmar::Venturis {

template <class T = void>
using Operation = Common::Operation<VenturisCopy, T>;

} // namespace Pelmar::Venturis
