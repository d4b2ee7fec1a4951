/*
 * Moves the app from one screen to the next, with a way back until the graph is told.
 * `SetNextState` accepts one request at a time; `StartPanelTransition` then checks the scene's
 * mappings, runs the load jobs, and either abandons the move or begins the fade and sets the
 * graph's new state. The graph answers through `OnStateEnter`, `OnStateExit` and the end of the
 * fade, which lead to `EndPanelTransition`. There the panels go back to rest, the old assets are
 * unloaded and the completion callback runs. The in-transition flag spans all of this, and
 * `MovingTo` waits on it.
 */
#include "engine/audio/AudioListener.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Fault.h"
#include "engine/runtime/Log.h"
#include "shell/app/MobileApp.h"
#include "shell/app/MobileAppStateBehaviour.h"
#include "shell/app/PanelRefs.h"
#include "shell/app/TransitionController.h"

using namespace Vantel;

namespace Pelmar {
namespace {

// A panel's place among its siblings.
constexpr int FadingIndex = 1;
constexpr int RestingIndex = 2;

bool IsExperience(MobileAppState state) {
    return state == MobileAppState::Experience3DoF || state == MobileAppState::Experience6DoF;
}

} // namespace

void MobileApp::SetNextState(MobileAppState nextState, Pelmar::TransitionStyle style,
                             std::function<void()> onComplete) {
    if (IsInTransition()) {
        Log::Warning("Already in Transition, Ignoring State Change Request [{}] to [{}]", EnumName(_state),
                     EnumName(nextState));
        return;
    }
    // The graph would not enter the screen that it shows, so nothing would ever end the transition.
    if (nextState == _state) {
        Log::Warning("Already in [{}], Ignoring State Change Request", EnumName(nextState));
        return;
    }
    _nextState = nextState;
    // From here `_state` reads `Transition`, so methods that ask for a certain screen refuse until
    // the graph enters the next one. `_previousState` keeps the way back for `AbandonTransition`.
    _previousState = std::exchange(_state, MobileAppState::Transition);
    _nextBackground = _transitionController->GetBackground(nextState);
    _onTransitionComplete = std::move(onComplete);
    SetIsInTransition(true);
    AudioListener::SetVolume(1);
    StartRoutine(StartPanelTransition(_previousState, _nextState, style));
}

Routine MobileApp::MovingTo(MobileAppState nextState) {
    SetNextState(nextState, TransitionStyle::FadeLeft);
    // An abandoned move lowers the flag too, but `AbandonTransition` stops the foreground queue
    // before that, so a job waiting here does not go on as if it had arrived.
    co_await Until{[this] { return !IsInTransition(); }};
}

Routine MobileApp::StartPanelTransition(MobileAppState state, MobileAppState nextState, Pelmar::TransitionStyle style) {
    // Shared with the queue's callback. It stays false if the checks threw or the jobs did not
    // complete, and both cases end in `AbandonTransition`.
    const auto loaded = MakeShared<bool>(false);
    const bool queued = Contain([&] {
        RequireSceneMappings(state, nextState, style);
        AddPreTransitionJobsToQueue(state, nextState);
    });
    if (queued) co_await _transitionJobQueue->RunJobs([loaded] { *loaded = true; });
    co_await NextFrame{};
    if (!*loaded) co_return AbandonTransition();

    // Without a fade `PreviousAppState` stays `None`, which tells `OnStateEnter` to finish the
    // transition itself.
    if (style != TransitionStyle::None) BeginFade(state, nextState, style);
    SetAppState(nextState);
}

/// Throws for whatever the transition would miss later, when it could no longer be undone.
void MobileApp::RequireSceneMappings(MobileAppState state, MobileAppState nextState,
                                     Pelmar::TransitionStyle style) const {
    _transitionController->GetStatePanel(nextState);
    // The results are dropped, as only the throw matters. Coming from `None` without a style, the
    // old panel is not used, so it may be unmapped. Otherwise it is faded, or asked for its loader
    // afterwards.
    if (state != MobileAppState::None || style != TransitionStyle::None) _transitionController->GetStatePanel(state);
    if (style == TransitionStyle::None || _nextBackground == Background::None) return;
    _transitionController->GetBackground(Background());
    _transitionController->GetBackground(_nextBackground);
}

void MobileApp::AddPreTransitionJobsToQueue(MobileAppState previousState, MobileAppState nextState) {
    if (const auto loader = _transitionController->GetStatePanel(nextState)->GetComponent<PanelLoader>()) {
        _transitionJobQueue->AddJobs(loader->LoadAssets());
    }
    // Queued behind the load, so the header changes once the new panel has its assets.
    _transitionJobQueue->AddJobs(
        WhileAlive([this, nextState] { UpdateHeader(_transitionController->GetHeader(nextState)); }));
    if (IsExperience(previousState)) {
        // The menu acts on the experience alone, and must not outlive it.
        SetIsTimelineControlsVisible(false);
        SetIsHamnavVisible(false);
    }
    if (nextState == MobileAppState::ScanningFloor) SetIsScanningFloor(true);
}

void MobileApp::BeginFade(MobileAppState state, MobileAppState nextState, Pelmar::TransitionStyle style) {
    SetTransitionStyle(style);
    SetPreviousAppState(state);
    SetNextBackground(_nextBackground);
    ReparentPanel(state, _transitionController->CurrentPanel, FadingIndex);
    ReparentPanel(nextState, _transitionController->NextPanel, FadingIndex);
    // Without a new background the current one stays where it is. From `Gradient` to `Gradient`,
    // for example, only the panels move to the fading containers.
    if (NextBackground() == Background::None || NextBackground() == Background()) return;
    ReparentBackground(Background(), _transitionController->CurrentBackground);
    ReparentBackground(NextBackground(), _transitionController->NextBackground);
}

// Runs before `BeginFade`, so no panel or background has to be put back. The order matters:
// `_state` is restored before `SetIsScanningFloor` reads it, and the foreground queue is stopped
// before the flag goes down. The completion callback is dropped without being called.
void MobileApp::AbandonTransition() {
    Log::Error("Could not enter [{}], staying in [{}]", EnumName(_nextState), EnumName(_previousState));
    if (_nextState == MobileAppState::ScanningFloor) StopTracking();
    _state = _previousState;
    _nextState = MobileAppState::None;
    _nextBackground = Background::None;
    _onTransitionComplete = {};
    _foundPlane = false;
    _transitionJobQueue->Clear();
    _foregroundJobQueue->Stop();
    SetIsInTransition(false);
    SetIsScanningFloor(_state == MobileAppState::ScanningFloor);
    SetIsTimelineControlsVisible(CurrentExperience() && ExperiencePanel().Data->ShowTimelineControls);
}

void MobileApp::OnStateEnter(MobileAppState newState) {
    const MobileAppState oldState = std::exchange(_state, newState);
    _timeInState = 0;
    // An in-between state ends no transition, and neither does the first screen the graph enters.
    if (newState == MobileAppState::Transition || oldState == MobileAppState::None) return;

    // Without a style there is no fade whose end would finish the transition.
    if (PreviousAppState() == MobileAppState::None) StartRoutine(EndPanelTransition());
    ReportStateEntered();
}

void MobileApp::OnStateExit(MobileAppState oldState) {
    // Tracking outlives the scan only on the way into the 6DoF experience; going back to the
    // preview stops it. `_nextState` still holds the target here, as `EndPanelTransition` clears
    // it near its end.
    const bool scanAbandoned =
        oldState == MobileAppState::ScanningFloor && _nextState != MobileAppState::Experience6DoF;
    if (oldState == MobileAppState::Experience6DoF || scanAbandoned) StopTracking();
}

// Reached from the end of a fade, or straight from `OnStateEnter` when there was no style. In the
// second case nothing was reparented, so the first block is skipped.
Routine MobileApp::EndPanelTransition() {
    if (TransitionStyle() != TransitionStyle::None) {
        SetTransitionStyle(TransitionStyle::None);
        co_await NextFrame{};
        PutFadedObjectsBack();
    }
    AddPostTransitionJobsToQueue(_previousState, _nextState);
    co_await _transitionJobQueue->RunJobs();
    co_await NextFrame{};

    SetIsInTransition(false);
    _nextState = MobileAppState::None;
    // The flag is down and the member emptied before the call, so the callback can request the
    // next screen, with a callback of its own, at once.
    if (const auto onComplete = std::exchange(_onTransitionComplete, {})) onComplete();
}

void MobileApp::PutFadedObjectsBack() {
    SetPreviousAppState(MobileAppState::None);
    ReparentPanel(_previousState, _transitionController->ScreenCanvas, RestingIndex);
    ReparentPanel(_nextState, _transitionController->ScreenCanvas, RestingIndex);
    if (NextBackground() == Background::None) return;

    ReparentBackground(Background(), _transitionController->BackgroundPanel);
    ReparentBackground(NextBackground(), _transitionController->BackgroundPanel);
    // The next background becomes the current one before its own entry is cleared. From `Splash`
    // to `Gradient`, both objects return to `BackgroundPanel`, then `Background` becomes
    // `Gradient` and `NextBackground` becomes `None`.
    SetBackground(NextBackground());
    SetNextBackground(Background::None);
    _nextBackground = Background::None;
}

void MobileApp::AddPostTransitionJobsToQueue(MobileAppState previousState, MobileAppState /*nextState*/) {
    if (previousState == MobileAppState::None) return;
    if (const auto loader = _transitionController->GetStatePanel(previousState)->GetComponent<PanelLoader>()) {
        _transitionJobQueue->AddJobs([loader] { loader->UnloadAssets(); });
    }
    if (previousState == MobileAppState::ScanningFloor) SetIsScanningFloor(false);
}

void MobileApp::ReparentPanel(MobileAppState state, const Handle<Transform>& targetPanel, int siblingIndex) {
    const Handle<RectTransform> panel = _transitionController->GetStatePanel(state);
    panel->SetParent(targetPanel, Keep::LocalPlacement);
    panel->SetSiblingIndex(siblingIndex);
}

void MobileApp::ReparentBackground(Pelmar::Background background, const Handle<Transform>& targetContainer) {
    _transitionController->GetBackground(background)->SetParent(targetContainer, Keep::LocalPlacement);
}

void MobileApp::UpdateHeader(Pelmar::HeaderContent header) {
    SetIsHeaderEnabled(header != HeaderContent::None);
    if (IsHeaderEnabled()) SetHeaderContent(header);
}

// The content is set only when showing, so the overlay keeps its picture while it fades out.
void MobileApp::ShowForeground(bool visible, Pelmar::Foreground content) {
    if (visible) {
        if (IsForegroundEnabled()) Log::Warning("Foreground already faded in");
        SetForeground(content);
    }
    SetIsForegroundEnabled(visible);
}

Routine MobileApp::OnForegroundFadedIn() {
    co_await _foregroundJobQueue->RunJobs();
    // A run that failed or was stopped leaves its later steps behind.
    _foregroundJobQueue->Clear();
    // Reached after a stopped run too, so an abandoned move does not leave the screen covered.
    ShowForeground(false);
}

/// The graph is a frame behind the flag, and would miss a showing that came in that frame.
bool MobileApp::IsForegroundUp() const {
    return IsForegroundEnabled() || MobileAppStateBehaviour::IsCovered(*_animator);
}

} // namespace Pelmar
