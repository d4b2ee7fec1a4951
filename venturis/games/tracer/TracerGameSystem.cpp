/*
 * Runs a tracing game through its phases, and each phase through its steps. The pieces of a phase
 * and a timed ray check both report to OnInteraction, which moves a step on or calls Fail. Both
 * ways lead through SetUpStep, which tells the animator, the pieces, the lines and the bars of the
 * new step. A step past the last node starts the next phase, and a phase past the last one starts
 * Completing.
 */
#include "venturis/games/tracer/TracerGameSystem.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/twins/Service.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Raycast.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "media/twins/AudioService.h"
#include "ui/twins/ProgressBar.h"
#include "ui/twins/TouchLine.h"
#include "venturis/games/tracer/TracerNodeElement.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

// Height over width, like the aspect it is compared with in Initialize: the reference screen
// stands upright.
constexpr float ReferenceAspect = 2560.0f / 1440;
/// Seconds from the start of a phase to its hint. Until then the finger may be lifted freely.
constexpr float SettlingTime = 2;
constexpr float RayLength = 1000;
// Compared with the name of the parent of a collider that was hit, so renaming that object in a
// scene stops the ray check from counting it.
constexpr std::string_view ObstacleParent = "Obstacles";
/// The first line is traced on the way to the second node.
constexpr int FirstLineStep = 2;

void PlayEffect(const Shared<AudioClip>& clip) {
    Service::Invoke<AudioService>([&](AudioService& audio) { audio.Play(clip, Audio::SoundEffect); });
}

/// Never below 0, and 0 of a whole of nothing.
float Fraction(int part, int whole) {
    // The casts keep this from being a whole-number division, in which 1 of 4 would be 0.
    return part > 0 && whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

} // namespace

void TracerGameSystem::TracerAudioSettings::Describe(Type<TracerAudioSettings>& type) {
    type.Field("IncorrectNode", &TracerAudioSettings::IncorrectNode);
    type.Field("CorrectNode", &TracerAudioSettings::CorrectNode);
    type.Field("Transition", &TracerAudioSettings::Transition);
    type.Field("GameStart", &TracerAudioSettings::GameStart);
}

void TracerGameSystem::Describe(Type<TracerGameSystem>& type) {
    type.Field("_phases", &TracerGameSystem::_phases);
    type.Field("_phaseProgressBars", &TracerGameSystem::_phaseProgressBars);
    type.Field("_fullProgressBar", &TracerGameSystem::_fullProgressBar);
    type.Field("_obstacleCamera", &TracerGameSystem::_obstacleCamera);
    type.Field("_startPhase", &TracerGameSystem::_startPhase);
    type.Field("_startStep", &TracerGameSystem::_startStep);
    type.Field("_progressBarOffset", &TracerGameSystem::_progressBarOffset);
    type.Field("_endProgressBarOffset", &TracerGameSystem::_endProgressBarOffset);
    type.Field("_fullProgressBarOffset", &TracerGameSystem::_fullProgressBarOffset);
    type.Field("_endDelay", &TracerGameSystem::_endDelay);
    type.Field("_hitCheckInterval", &TracerGameSystem::_hitCheckInterval);
    type.Field("_audioSettings", &TracerGameSystem::_audioSettings);
    type.Field("_failureUntilHint", &TracerGameSystem::_failureUntilHint);
}

void TracerGameSystem::Check() const {
    // The count of phases serves as the last number, which is what finds a gap: phases 1, 2 and 4
    // make a count of 3, and phase 3 is missing.
    for (int phase = _startPhase; phase <= std::ssize(_phases); ++phase) {
        if (!_phases.contains(phase) || !_phaseProgressBars.contains(phase))
            throw std::invalid_argument(fmt::format("phase {} lacks its container or its bar", phase));
    }
}

bool TracerGameSystem::Done() const {
    return GetAnimator()->GetBool("Done");
}

void TracerGameSystem::SetComplete(bool complete) {
    GetAnimator()->SetBool("Complete", complete);
}

void TracerGameSystem::SetPhase(int phase) {
    _gamePhase = phase;
    GetAnimator()->SetInt("Phase", phase);
}

void TracerGameSystem::SetStep(int step) {
    _gameStep = step;
    GetAnimator()->SetInt("Step", step);
}

void TracerGameSystem::Initialize() {
    // Shows the same width on a screen of any shape.
    const float aspect = Screen::Size().y / Screen::Size().x;
    // A taller screen needs a larger size to keep the width. 1080 by 2400 has an aspect of 2.22
    // against 1.78, so the size grows by 1.25. The present size is what gets scaled, so a second
    // run on the same camera would scale it again.
    _obstacleCamera->SetOrthographicSize(_obstacleCamera->OrthographicSize() * aspect / ReferenceAspect);

    // The count is also the number of the last phase, as long as phases are numbered from 1
    // without a gap.
    _endPhase = static_cast<int>(_phases.size());
    for (const auto& [phase, container] : _phases) {
        auto& lines = _tracerLines[phase] = container->Object().GetComponentsInChildren<TouchLine>();
        // SyncLines gives out steps by position in this order, so a misnamed line would be drawn
        // at the wrong step.
        std::ranges::stable_sort(lines, {}, &TouchLine::Name);
    }
    StartPhase(_startPhase);
    StartRoutine(DetectingHits());
}

void TracerGameSystem::Deinitialize() {
    Service::Invoke<AudioService>(&AudioService::StopAll);
    // The Setup routines of the pieces were started on this component, so those still waiting for
    // their piece end here too, before the pieces are cleaned up.
    StopAllRoutines();
    CleanUpInteractables();
}

void TracerGameSystem::StartPhase(int phase) {
    _failures = 0;
    // Stopped until the new phase has settled; otherwise lifting the finger between phases would
    // count as a failure.
    _releaseWatcher.Stop();
    // A phase that was traced at once is still waiting to show its hint.
    _playing.Stop();
    _playing = StartRoutine(phase > _endPhase ? Completing() : PlayingPhase(phase));
}

Routine TracerGameSystem::PlayingPhase(int phase) {
    CleanUpInteractables();
    // Has to come before SetPhase, while _gamePhase still names the finished phase. Its bar needs
    // the push: with 4 nodes, SyncBars leaves it at (5 - 2) / 4 = 0.75, before the offset.
    if (phase != _startPhase) _phaseProgressBars.at(_gamePhase)->SetProgress(1);
    SetPhase(phase);
    SetStep(_startStep);
    // _endStep still belongs to the former phase here. With a start step of 1 that has no effect,
    // since the fraction of the phase is 0 anyway.
    SyncBars();
    SetUpInteractables();
    PlayEffect(phase == _startPhase ? _audioSettings.GameStart : _audioSettings.Transition);

    co_await Seconds{SettlingTime};
    GetAnimator()->SetTrigger("Hint");
    _releaseWatcher = StartRoutine(WatchingForRelease());
}

Routine TracerGameSystem::Completing() {
    // The pieces of the last phase are not cleaned up until Deinitialize, so this flag is what
    // makes OnInteraction ignore them. _gamePhase stays at the last phase, which keeps the lookups
    // by phase valid.
    _completing = true;
    co_await Seconds{_endDelay};
    SetComplete(true);
    _fullProgressBar->SetProgress(1);
    co_await Until{[this] { return Done(); }};
    OnFinished(true);
}

void TracerGameSystem::SetUpInteractables() {
    const SceneObject& container = _phases.at(_gamePhase)->Object();
    _interactables = container.GetComponentsInChildren<ITracerInteractable>(Inactive::Include);
    // One step for each node, hidden ones included; leaving those out would end the phase too
    // early.
    _endStep = static_cast<int>(container.GetComponentsInChildren<TracerNodeElement>(Inactive::Include).size());
    const auto handler = WhileAlive([this](Interactable interactable) { OnInteraction(interactable); });
    for (const auto& interactable : _interactables) StartRoutine(interactable->Setup(handler, _startStep));
}

void TracerGameSystem::CleanUpInteractables() {
    // Empties the list first, so that a second call finds nothing to clean. A handle may have lost
    // its piece by now, hence the check.
    for (const auto& interactable : std::exchange(_interactables, {})) {
        if (interactable) interactable->Cleanup();
    }
}

void TracerGameSystem::SetUpStep(int step, bool showHint) {
    SetStep(step);
    for (const auto& interactable : _interactables) interactable->SetGameStep(step);
    SyncLines();
    SyncBars();
    // Comes after the syncing, which still concerns the finished phase. With 4 nodes, touching the
    // fourth makes the step 5 and moves on.
    if (step > _endStep) StartPhase(_gamePhase + 1);
    if (showHint) GetAnimator()->SetTrigger("Hint");
}

void TracerGameSystem::SyncLines() {
    int lineStep = FirstLineStep;
    for (const Handle<TouchLine>& line : _tracerLines.at(_gamePhase)) {
        // Example for step 3: the first line (2) is full, the second (3) restarts with false as
        // the one being traced, and later ones restart with true.
        if (lineStep < _gameStep) {
            line->Maximize();
        } else {
            line->Restart(lineStep > _gameStep);
        }
        ++lineStep;
    }
}

void TracerGameSystem::SyncBars() {
    // Counts lines and not nodes: touching the first node makes the step 2 and gives 0, and step 3
    // of 4 nodes gives 0.25.
    const float ofPhase = Fraction(_gameStep - FirstLineStep, _endStep);
    const float offset = _gamePhase == _endPhase ? _endProgressBarOffset : _progressBarOffset;
    // The offset stretches the fraction in proportion: at 0.5 in the last phase, the default
    // 0.0725 gives about 0.536.
    _phaseProgressBars.at(_gamePhase)->SetProgress(ofPhase + ofPhase * offset);

    // Counts finished phases, so phase 2 of 4 starts from 0.25.
    const float ofGame = Fraction(_gamePhase - 1, _endPhase);
    _fullProgressBar->SetProgress(ofGame + ofPhase * _fullProgressBarOffset + ofPhase * Fraction(_startStep, _endStep));
}

void TracerGameSystem::OnInteraction(Interactable interactable) {
    if (_completing) return;
    if (interactable == Interactable::Goal) {
        PlayEffect(_audioSettings.CorrectNode);
        return SetUpStep(_gameStep + 1, false);
    }
    // The ray check runs every 0.1 seconds by default, so without this a resting finger would fail
    // many times a second. Ignored hits do not renew the time, so a finger that stays fails again
    // after the threshold. Goals are not held back.
    if (_lastHit && Clock::Now() - *_lastHit < HitThreshold) return;
    _lastHit = Clock::Now();
    PlayEffect(_audioSettings.IncorrectNode);
    Fail();
    Device::Vibrate();
}

void TracerGameSystem::Fail() {
    // With the default of 3, the third failure in a phase shows the hint and the count begins
    // anew. StartPhase clears it too.
    const bool showHint = ++_failures >= _failureUntilHint;
    if (showHint) _failures = 0;
    SetUpStep(_startStep, showHint);
}

Routine TracerGameSystem::DetectingHits() {
    while (Enabled()) {
        co_await Seconds{_hitCheckInterval};
        if (FingerIsOnObstacle()) OnInteraction(Interactable::Obstacle);
    }
}

bool TracerGameSystem::FingerIsOnObstacle() const {
    if (!Input::PointerHeld() && std::ranges::none_of(Input::Touches(), &Touch::IsDown)) return false;
    const Ray ray = _obstacleCamera->ScreenRay(Input::PointerPosition());
    const std::optional<RayHit> hit = Raycast(ray, RayLength, LayerMask::Of(Layer::TracerObstacles));
    return hit && hit->collider->Object().ParentObject()->Name() == ObstacleParent;
}

Routine TracerGameSystem::WatchingForRelease() {
    while (Enabled()) {
        // A lift counts only between the first node and the last: with 4 nodes and a start step of
        // 1, at steps 2 to 4. It is looked for in each frame, as a release is a passing event.
        if (_startStep < _gameStep && _gameStep <= _endStep && Input::PointerReleased()) Fail();
        co_await NextFrame{};
    }
}

VANTEL_TYPE(TracerGameSystem);

} // namespace Pelmar::Venturis
