#pragma once

#include "engine/scene/Transform.h"
#include "shell/emitters/Emitter.h"
#include "shell/emitters/ProximityEmitterData.h"

namespace Pelmar {

class User;

/// An emitter that the user's movement sets off, whether or not the experience is paused. Without clips it is silent.
class UserEmitter : public Emitter {
public:
    static void Describe(Vantel::Type<UserEmitter>& type);

    void SetUser(const Vantel::Handle<User>& user);
    void Pause() override {}

    /// A loop starts at once, and takes its sources in turn with a cooldown after each round. Otherwise each source
    /// plays once, after the delay.
    Vantel::Routine WaitThenPlay(float delay);

protected:
    /// Called while there is a user, in every frame.
    virtual void Follow(Vantel::Vec3 userPosition) = 0;
    virtual void PlayInLoop(Vantel::AudioSource& source) { PlayAnyClip(source); }
    /// Whether, outside a loop too, a source waits for the one before it to end.
    virtual bool TakesTurns() const = 0;

    void OnStep() override;
    void StartPlaying();
    void StopPlaying() { _playing.Stop(); }

    Vantel::Shared<ProximityEmitterData> _emitterData;

private:
    void PlayAnyClip(Vantel::AudioSource& source) const;
    float RandomCooldown() const;
    void SyncSources() const;

    Vantel::Handle<Vantel::Transform> _user;
    Vantel::RoutineHandle _playing;
};

} // namespace Pelmar
