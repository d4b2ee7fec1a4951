#pragma once

#include "shell/emitters/UserEmitter.h"

namespace Pelmar {

/// Keeps up with the user a step at a time. With looping data each step sounds at once, with the next clip in turn.
class FootstepsEmitter final : public UserEmitter {
public:
    static void Describe(Vantel::Type<FootstepsEmitter>& type);

    void Play(float) override {}

    void OnStartWalking() { StartPlaying(); }
    void OnStopWalking() { StopPlaying(); }
    void PlayFootstep(Vantel::AudioSource& source);

private:
    void OnEnable() override { _footSteps = 0; }
    void Follow(Vantel::Vec3 userPosition) override;
    void PlayInLoop(Vantel::AudioSource& source) override { PlayFootstep(source); }
    bool TakesTurns() const override { return false; }

    float _minDist = 1; ///< The length of a step.
    bool _isWalking = false;
    bool _doFootsteps = false;  ///< Unset until it has first been put where the user is.
    std::size_t _footSteps = 0; ///< How many have sounded.
};

} // namespace Pelmar
