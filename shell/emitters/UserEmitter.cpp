/*
 * Plays clips from shared settings in response to the user's position. Each step gives that
 * position to the subclass's Follow, which calls StartPlaying or StopPlaying, then writes the
 * settings to the sources and lets the base class reset those that fell silent. The routine behind
 * StartPlaying plays one round after a delay, or round after round until looping is switched off.
 */
#include "shell/emitters/UserEmitter.h"

#include "engine/reflect/Type.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Random.h"
#include "shell/experience/User.h"

using namespace Vantel;

namespace Pelmar {

void UserEmitter::Describe(Type<UserEmitter>& type) {
    type.Base<Emitter>();
    type.Field("_emitterData", &UserEmitter::_emitterData);
}

void UserEmitter::SetUser(const Handle<User>& user) {
    _user = &user->GetTransform();
}

void UserEmitter::OnStep() {
    if (_user) Follow(_user->Position());
    SyncSources();
    Emitter::OnStep();
}

void UserEmitter::SyncSources() const {
    for (const Handle<AudioSource>& source : _sources) {
        source->SetVolume(_emitterData->Volume);
        source->GetTransform().SetLocalPosition(_emitterData->AudioOffsetPosition);
        // A custom curve keeps the distances set on the source.
        if (source->RolloffMode() == Rolloff::Custom) continue;
        source->SetMinDistance(_emitterData->MinRolloffDistance);
        source->SetMaxDistance(_emitterData->MaxRolloffDistance);
    }
}

void UserEmitter::StartPlaying() {
    // A second routine would play over the first. Clips that already sound are not cut off by
    // this.
    StopPlaying();
    _playing = StartRoutine(WaitThenPlay(RandomCooldown()));
}

Routine UserEmitter::WaitThenPlay(float delay) {
    if (_mute || _emitterData->AudioClips.empty()) co_return;
    if (!_emitterData->Loop) {
        co_await Seconds{delay};
        for (const Handle<AudioSource>& source : _sources) {
            if (!source->IsPlaying()) PlayAnyClip(*source);
            if (TakesTurns()) co_await Until{[&source] { return !source->IsPlaying(); }};
        }
        co_return;
    }
    while (_emitterData->Loop) {
        for (const Handle<AudioSource>& source : _sources) {
            if (!source->IsPlaying()) PlayInLoop(*source);
            // A source still sounding from an earlier start is waited for too, rather than
            // restarted.
            co_await Until{[&source] { return !source->IsPlaying(); }};
        }
        co_await Seconds{RandomCooldown()};
    }
}

void UserEmitter::PlayAnyClip(AudioSource& source) const {
    const auto& clips = _emitterData->AudioClips;
    // An empty list would make this throw; WaitThenPlay rules that out before it first waits.
    source.PlayOneShot(clips.at(Random::Range(0, static_cast<int>(clips.size()))));
}

float UserEmitter::RandomCooldown() const {
    return Random::Range(_emitterData->MinCooldown, _emitterData->MaxCooldown);
}

} // namespace Pelmar
