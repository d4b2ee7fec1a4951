/*
 * Fans state changes out to the animators at and below this object, and turns the clip reports of
 * the listeners there into sounds. Both lists are gathered once in OnCreate, so animators and
 * listeners added later are not reached. State calls end in SetBoolean, while reports come in
 * through OnAnimationState, which looks the clip up in the audio map and plays the matching
 * triggers through AudioService.
 */
#include "media/twins/ARContent.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/reflect/Type.h"
#include "media/twins/AudioService.h"

using namespace Vantel;

namespace Pelmar::Venturis {

using AnimationState = AnimationListener::AnimationState;

// `Played` is left out, being run state that starts false and is kept by OnAnimationState.
void ARContent::AudioClipTrigger::Describe(Type<AudioClipTrigger>& type) {
    type.Field("State", &AudioClipTrigger::State);
    type.Field("Time", &AudioClipTrigger::Time);
    type.Field("Audio", &AudioClipTrigger::Audio);
}

void ARContent::AudioClipSetting::Describe(Type<AudioClipSetting>& type) {
    type.Field("Triggers", &AudioClipSetting::Triggers);
}

void ARContent::Describe(Type<ARContent>& type) {
    type.Field("_placedParameter", &ARContent::_placedParameter);
    type.Field("_tappedParameter", &ARContent::_tappedParameter);
    type.Field("_activeParameter", &ARContent::_activeParameter);
    type.Field("_audioMap", &ARContent::_audioMap);
    type.Operation("SetBoolean", &ARContent::SetBoolean);
}
VANTEL_TYPE(ARContent);

void ARContent::OnCreate() {
    _animators = Object().GetComponentsInChildren<Animator>();
    _animationListeners = Object().GetComponentsInChildren<AnimationListener>();
    for (const auto& listener : _animationListeners) listener->OnAnimationState.Add(this, &ARContent::OnAnimationState);
}

void ARContent::OnDestroy() {
    for (const auto& listener : _animationListeners) {
        // A listener may have been destroyed before this object, so its handle is tested first.
        if (listener) listener->OnAnimationState.Remove(this);
    }
}

void ARContent::SetPlaced(bool placed) {
    _placed = placed;
    SetBoolean(_placedParameter, placed);
}

void ARContent::SetActive(bool active) {
    _active = active;
    SetBoolean(_activeParameter, active);
}

void ARContent::SetBoolean(const std::string& parameterName, bool parameterValue) {
    for (const Handle<Animator>& animator : _animators) {
        if (animator) animator->SetBool(parameterName, parameterValue);
    }
}

void ARContent::Interact() {
    if (const auto audio = Service::Get<AudioService>()) audio->StopAll();
    SetBoolean(_tappedParameter, true);
}

void ARContent::OnAnimationState(const Shared<AnimationClip>& animationClip, AnimationState animationState,
                                 float animationTime) {
    if (!_audioMap.contains(animationClip)) return;
    for (AudioClipTrigger& trigger : _audioMap.at(animationClip).Triggers) {
        // The reset stands before the state test, because a `Playing` trigger would otherwise skip
        // the `Ended` report and stay silent when its clip came round again.
        if (animationState == AnimationState::Ended) trigger.Played = false;
        if (trigger.State != animationState || trigger.Played) continue;
        if (animationState == AnimationState::Playing) {
            // With a Time of 1.5, a report at 1.49 is passed over, the one at 1.51 plays the sound
            // and sets `Played`, and the one at 1.53 stops at the test above. Reports come once a
            // frame, so a test for equality could miss the moment.
            if (animationTime < trigger.Time) continue;
            trigger.Played = true;
        }
        if (const auto audio = Service::Get<AudioService>()) audio->Play(trigger.Audio, Audio::SoundEffect);
    }
}

} // namespace Pelmar::Venturis
