#pragma once

#include "engine/animation/StateBehaviour.h"
#include "shell/app/ShellEnums.h"

namespace Pelmar {

/// Tells the `MobileApp` on the animator's object what its state graph does: which screen it enters and leaves, when
/// the overlay has come to cover the screen, and when a transition's fade is over.
class MobileAppStateBehaviour final : public Vantel::StateBehaviour {
public:
    /// `Transition` for a state that is no screen.
    static MobileAppState GetAppState(const Vantel::StateInfo& state);
    /// Whether the graph is in the state in which the overlay hides everything.
    static bool IsCovered(const Vantel::Animator& animator);

    void OnStateEnter(Vantel::Animator& animator, const Vantel::StateInfo& state) override;
    void OnStateExit(Vantel::Animator& animator, const Vantel::StateInfo& state) override;
};

} // namespace Pelmar
