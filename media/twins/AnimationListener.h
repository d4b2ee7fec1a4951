#pragma once

#include "engine/scene/Component.h"

namespace Vantel {
class AnimationClip;
class Animator;
} // namespace Vantel

namespace Pelmar::Venturis {

/// Reports, in every frame, on the clip that the `Animator` beside it plays on its first layer. A clip has `Ended` only
/// when another takes its place, however often it has looped.
class AnimationListener final : public Vantel::Component {
public:
    enum class AnimationState { Started, Playing, Ended };

    /// With `CurrentTime`.
    Vantel::Event<Vantel::Shared<Vantel::AnimationClip>, AnimationState, float> OnAnimationState;

    const Vantel::Shared<Vantel::AnimationClip>& CurrentClip() const { return _current; }
    /// Seconds of scaled time since the clip began; 0 without one.
    float CurrentTime() const;

private:
    void OnCreate() override;
    void OnStep() override;
    void Report(AnimationState state);

    Vantel::Shared<Vantel::AnimationClip> _current;
    Vantel::Handle<Vantel::Animator> _animator;
    double _started = 0;
};

} // namespace Pelmar::Venturis
