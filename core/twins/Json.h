#pragma once

#include "core/json/Json.h"

namespace Pelmar::Venturis {

class Json final : public Common::Json<Json> {
public:
    using Common::Json<Json>::Json;
};

} // namespace Pelmar::Venturis
