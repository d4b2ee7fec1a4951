/*
 * Watches the animator's clip each frame and reports on it to listeners. `Playing` goes out first
 * for the clip known so far; on a change, `Ended` follows, then `Started` for the new one.
 */
#include "media/twins/AnimationListener.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

namespace Pelmar::Venturis {

VANTEL_TYPE(AnimationListener);

float AnimationListener::CurrentTime() const {
    return _current ? static_cast<float>(Clock::Now() - _started) : 0;
}

void AnimationListener::OnCreate() {
    _animator = GetComponent<Animator>();
}

void AnimationListener::OnStep() {
    Report(AnimationState::Playing);
    const Shared<AnimationClip> clip = _animator->CurrentClip();
    if (!clip || clip == _current) return;

    Report(AnimationState::Ended);
    // Report reads `_current` and the start time, so `Ended` must go out before they change and
    // `Started` after.
    _current = clip;
    _started = Clock::Now();
    Report(AnimationState::Started);
}

void AnimationListener::Report(AnimationState state) {
    if (_current) OnAnimationState.Raise(_current, state, CurrentTime());
}

} // namespace Pelmar::Venturis
