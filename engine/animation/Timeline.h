#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"

namespace Vantel {

/// A staged scene for a `TimelineDirector`: tracks and signals of its own, with clips and sounds placed in time.
class Timeline final : public Asset {
public:
    struct PlacedClip {
        float start = 0;
        float end = 0;
        float speed = 1;
        Shared<AnimationClip> clip;
        Data root; ///< Names the object from which the clip's names are looked up; null for the director's.
    };

    struct PlacedSound {
        float start = 0;
        float end = 0;
        Shared<AudioClip> clip;
        Data source; ///< Names the audio source that plays it.
    };

    void Load(AssetContent content, ReadContext& context) override;

    /// In seconds: as authored, or else up to the end of whatever ends last.
    float Length() const { return _length; }
    /// In order of their starts. The timeline's own tracks and signals are one of them.
    const std::vector<PlacedClip>& Clips() const { return _clips; }
    const std::vector<PlacedSound>& Sounds() const { return _sounds; }

private:
    std::vector<PlacedClip> _clips;
    std::vector<PlacedSound> _sounds;
    float _length = 0;
};

} // namespace Vantel
