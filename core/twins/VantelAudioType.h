#pragma once

#include "core/files/VantelAudioType.h"

namespace Pelmar::Venturis {

struct VantelAudioType : ::VantelAudioType {
    using ::VantelAudioType::VantelAudioType;
};

} // namespace Pelmar::Venturis
