/*
 * Makes the group's volume known to the reflection system as "volume".
 */
#include "engine/audio/MixerGroup.h"

#include "engine/reflect/Type.h"

namespace Vantel {

void MixerGroup::Describe(Type<MixerGroup>& type) {
    type.Field("volume", &MixerGroup::_volume);
}
VANTEL_TYPE(MixerGroup);

} // namespace Vantel
