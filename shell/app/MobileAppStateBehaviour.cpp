/*
 * Translates what the animator does on three of its layers into calls on `MobileApp`. States of
 * the app layer are passed on as screens, both on entering and on leaving. Entering the covered
 * state of the foreground layer starts the jobs queued behind the overlay, and leaving a fade
 * state of the transition layer starts the end of the transition.
 */
#include "shell/app/MobileAppStateBehaviour.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "shell/app/MobileApp.h"

using namespace Vantel;

namespace Pelmar {
namespace {

constexpr std::string_view AppLayer = "app";
constexpr std::string_view ForegroundLayer = "foreground-enabled";
constexpr std::string_view TransitionLayer = "transition-style";

constexpr std::string_view CoveredState = "enabled-true";
constexpr std::string_view FadeStates[] = {"hidden",    "fade-left",  "fade-right",
                                           "fade-over", "fade-under", "fade-black"};
// The names are compared as text and must match the graph's. A screen renamed only in the graph
// would be reported as `Transition`.
constexpr std::pair<std::string_view, MobileAppState> ScreenStates[] = {
    {"load", MobileAppState::Load},
    {"failure", MobileAppState::Failure},
    {"home", MobileAppState::Home},
    {"timeline", MobileAppState::Timeline},
    {"preview-3dof", MobileAppState::Preview3DoF},
    {"preview-6dof", MobileAppState::Preview6DoF},
    {"experience-3dof", MobileAppState::Experience3DoF},
    {"scanning-floor", MobileAppState::ScanningFloor},
    {"experience-6dof", MobileAppState::Experience6DoF},
};

} // namespace

VANTEL_TYPE(MobileAppStateBehaviour);

MobileAppState MobileAppStateBehaviour::GetAppState(const StateInfo& state) {
    for (const auto& [name, appState] : ScreenStates) {
        if (name == state.name) return appState;
    }
    // `MobileApp::OnStateEnter` returns early for this value, so passing through an in-between
    // state finishes nothing.
    return MobileAppState::Transition;
}

bool MobileAppStateBehaviour::IsCovered(const Animator& animator) {
    return animator.CurrentState(animator.LayerIndex(ForegroundLayer)) == CoveredState;
}

void MobileAppStateBehaviour::OnStateEnter(Animator& animator, const StateInfo& state) {
    const Handle<MobileApp> app = animator.GetComponent<MobileApp>();
    if (state.layer == animator.LayerIndex(AppLayer)) {
        app->OnStateEnter(GetAppState(state));
    } else if (state.layer == animator.LayerIndex(ForegroundLayer) && state.name == CoveredState) {
        app->StartRoutine(app->OnForegroundFadedIn());
    }
}

// A fade is over when its state is left, not when it is entered. Leaving a transition state
// outside `FadeStates` has no effect here.
void MobileAppStateBehaviour::OnStateExit(Animator& animator, const StateInfo& state) {
    const Handle<MobileApp> app = animator.GetComponent<MobileApp>();
    if (state.layer == animator.LayerIndex(AppLayer)) {
        app->OnStateExit(GetAppState(state));
    } else if (state.layer == animator.LayerIndex(TransitionLayer) && std::ranges::count(FadeStates, state.name) > 0) {
        app->StartRoutine(app->EndPanelTransition());
    }
}

} // namespace Pelmar
