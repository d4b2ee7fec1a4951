#pragma once

#include "shell/emitters/UserEmitter.h"

namespace Pelmar {

/// Plays random clips when the user comes near or, without an activation distance, its first clip with the timeline.
class ProximityEmitter final : public UserEmitter {
public:
    static void Describe(Vantel::Type<ProximityEmitter>& type);

    void Play(float time) override;

    /// Does nothing while the override source plays.
    void OnEnterProxmity();
    /// A clip that has begun plays to its end.
    void OnExitProximity() { StopPlaying(); }
    bool isOverrideAudible() const { return _overrideSource && _overrideSource->IsPlaying(); }

private:
    void OnEnable() override;
    void OnStep() override;
    void Follow(Vantel::Vec3 userPosition) override;
    bool TakesTurns() const override { return true; }

    Vantel::Handle<Vantel::AudioSource> _overrideSource;
    bool _inRange = false;
};

} // namespace Pelmar
