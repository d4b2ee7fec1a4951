#pragma once

#include "content/localization/Language.h"
#include "core/twins/VenturisCopy.h"

extern template class Pelmar::Common::Language<Pelmar::Venturis::VenturisCopy>;

namespace Pelmar::Venturis {
using Language = Common::Language<VenturisCopy>;
}
