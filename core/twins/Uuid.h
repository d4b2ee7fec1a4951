#pragma once

#include "core/utils/Uuid.h"

namespace Pelmar::Venturis {

struct Uuid : ::Uuid {};

} // namespace Pelmar::Venturis
