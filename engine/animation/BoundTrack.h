#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Curve.h"
#include "engine/animation/FieldAddress.h"

namespace Vantel {

/// A track tied to the field that it drives. Numbers, vectors and colours move between their keys; a switch, a text, a
/// sprite or any other value changes at each key. It does nothing once the field's owner is gone.
class BoundTrack {
public:
    /// `track` must outlive it. Fails at the track's place in the data.
    BoundTrack(const AnimationClip::Track& track, ReadContext& context);

    /// Notes the field's present value as the one to fade from.
    void BeginFade();

    /// Sets the field to its value at `time`, or with a `weight` below 1 only that far from where the fade began. A
    /// switch is on for the whole of a fade if it is on at either end, so that what fades out is seen to.
    void Apply(float time, float weight);

    bool SharesFieldWith(const BoundTrack& other) const;

private:
    void Blend(Tracked& owner, float time, float weight) const;
    void Assign(Tracked& owner, const Data& value) const;

    const std::vector<AuthoredKey>* _keys;
    FieldAddress _address;
    std::vector<Curve> _curves; ///< One for each channel driven.
    bool _isSwitch;
    Vec4 _fadeFrom;

    // For a field without channels, which is read from its key's data whenever the key changes.
    const AuthoredKey* _assigned = nullptr;
    Shared<Bundle> _bundle;
    Handle<SceneObject> _object;
};

} // namespace Vantel
