#include "core/records/ConfigData.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

void ConfigData::Describe(Vantel::Type<ConfigData>& type) {
    type.Field("Config", &ConfigData::Config);
    type.Field("Languages", &ConfigData::Languages);
}
VANTEL_TYPE(ConfigData);

} // namespace Pelmar
