/*
 * Registers each field of the emitter settings with the type system under its own name.
 */
#include "shell/emitters/ProximityEmitterData.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

void ProximityEmitterData::Describe(Vantel::Type<ProximityEmitterData>& type) {
    type.Field("AudioClips", &ProximityEmitterData::AudioClips);
    type.Field("EmitterPosition", &ProximityEmitterData::EmitterPosition);
    type.Field("AudioOffsetPosition", &ProximityEmitterData::AudioOffsetPosition);
    type.Field("ActivateDistance", &ProximityEmitterData::ActivateDistance);
    // Both cooldowns go to the random range as they are, with no check of their order.
    type.Field("MinCooldown", &ProximityEmitterData::MinCooldown);
    type.Field("MaxCooldown", &ProximityEmitterData::MaxCooldown);
    type.Field("Volume", &ProximityEmitterData::Volume);
    // Neither rolloff distance is applied to a source whose rolloff mode is custom.
    type.Field("MinRolloffDistance", &ProximityEmitterData::MinRolloffDistance);
    type.Field("MaxRolloffDistance", &ProximityEmitterData::MaxRolloffDistance);
    type.Field("Loop", &ProximityEmitterData::Loop);
}
VANTEL_TYPE(ProximityEmitterData);

} // namespace Pelmar
