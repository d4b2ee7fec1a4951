#pragma once

#include "core/data/DataService.h"
#include "core/twins/DataAnnotations.h"
#include "core/twins/Operation.h"

namespace Pelmar::Venturis {
class DataService final : public Common::DataService<VenturisCopy, DataPath> {};
} // namespace Pelmar::Venturis
