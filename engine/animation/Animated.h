#pragma once

#include "engine/scene/Component.h"

namespace Vantel {

/// A component that moves on in the animation phase of every frame in which it is enabled. One that an animation
/// enables still gets its turn in that frame, so nothing is ever drawn before it has been posed.
class Animated : public Component {
protected:
    void OnEnable() override;

    /// `seconds` is scaled time.
    virtual void Advance(float seconds) = 0;

private:
    friend class AnimationSystem;

    bool _listed = false;
};

} // namespace Vantel
