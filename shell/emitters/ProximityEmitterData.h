#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"

namespace Pelmar {

/// The settings of a `ProximityEmitter` or a `FootstepsEmitter`, which read them afresh in every frame.
class ProximityEmitterData final : public Vantel::Asset {
public:
    static void Describe(Vantel::Type<ProximityEmitterData>& type);

    std::vector<Vantel::Shared<Vantel::AudioClip>> AudioClips;
    /// Where a proximity emitter puts itself, unless it is zero. The emitter writes its local position back here.
    Vantel::Vec3 EmitterPosition;
    /// The local position of each source.
    Vantel::Vec3 AudioOffsetPosition;
    /// With 0 or less, a proximity emitter plays with the timeline instead.
    float ActivateDistance = 0;
    /// In seconds: the range of the wait before a single play, or between those of a loop.
    float MinCooldown = 0;
    float MaxCooldown = 0;
    float Volume = 1;
    float MinRolloffDistance = 1;
    float MaxRolloffDistance = 500;
    bool Loop = false;
};

} // namespace Pelmar
