#pragma once

#include "engine/animation/AuthoredKey.h"
#include "engine/assets/Asset.h"

namespace Vantel {

/// Keys for fields and timed calls of operations. Its targets are only names until a `BoundClip` looks them up, so one
/// clip serves any number of objects.
class AnimationClip final : public Asset {
public:
    struct Track {
        std::string address; ///< "[Object ][Component.]field[.channel]"
        std::vector<AuthoredKey> keys;
    };

    struct TimedCall {
        float time = 0;
        Data binding;
    };

    void Load(AssetContent content, ReadContext& context) override;

    /// Reads the keys that describe a clip out of a map that may hold others.
    static Shared<AnimationClip> Within(const Data& map, std::string name);

    /// In seconds: as authored, or else up to the last key or call.
    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<TimedCall>& Calls() const { return _calls; }

private:
    void Read(const Data& map);

    std::vector<Track> _tracks;
    std::vector<TimedCall> _calls;
    float _length = 0;
    bool _loops = false;
};

} // namespace Vantel
