#pragma once

#include "engine/reflect/Described.h"
#include "engine/runtime/Shared.h"

namespace Vantel {
class AudioClip;
}

namespace Pelmar::Venturis {

/// A clip, and how long after its cue it is heard.
struct MazeSound {
    static void Describe(Vantel::Type<MazeSound>& type);

    /// As a sound effect, on every audio service.
    void Play() const;

    Vantel::Shared<Vantel::AudioClip> Audio;
    float Delay = 0;
};

struct CollectibleMazeSound : MazeSound {
    static constexpr int EveryPickup = -1;

    static void Describe(Vantel::Type<CollectibleMazeSound>& type);

    /// The count of pickups at which it plays.
    int Collectible = 0;
};

} // namespace Pelmar::Venturis
