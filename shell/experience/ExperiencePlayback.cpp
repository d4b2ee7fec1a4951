/*
 * Keeps the timeline, emitters and visualizers in step through play, pause and scrubbing. Play and
 * Pause change the three together and use _paused to skip repeated calls; a scrub is an unreported
 * pause in which each step moves the time towards a target. Once there is a user, each step also
 * turns the nodes, collects those that are due and sets the listener's volume. The late step
 * watches for the end, pauses there and raises the completion event.
 */
#include <numeric>

#include "engine/animation/TimelineDirector.h"
#include "engine/audio/AudioListener.h"
#include "shell/emitters/Emitter.h"
#include "shell/experience/Experience.h"
#include "shell/experience/Node_Bts.h"
#include "shell/experience/Node_Spectator6DoF.h"
#include "shell/experience/User.h"
#include "shell/visualizers/VisualizerManager.h"

using namespace Vantel;

namespace Pelmar {
namespace {

/// Less than this, in seconds, is no movement of the timeline.
constexpr double Standstill = 1e-6;

} // namespace

void Experience::FirstPlay() {
    if (_spectator6DoF) _spectator6DoF->ShowMovementIndicator();
    Play(-1, true, false);
}

void Experience::Play(float time, bool report, bool reset) {
    if (!_paused && !reset) return;
    _timeline->Play();
    _paused = false;
    // The seek comes before the emitters, which start from the director's time.
    if (time >= 0) _timeline->SetTime(DirectorTimeAt(time));
    for (const Handle<Emitter>& emitter : _emitters) emitter->Play(static_cast<float>(_timeline->Time()));
    for (const Handle<VisualizerManager>& visualizer : _visualizers) visualizer->SetPaused(false);
    _timeline->SetSpeed(1);
    if (report && !reset) Evt_TimelinePlay.Raise(this);
}

void Experience::Pause(bool report) {
    if (_paused) return;
    // The director is held at speed 0 rather than stopped.
    _timeline->Play();
    _paused = true;
    for (const Handle<Emitter>& emitter : _emitters) emitter->Pause();
    for (const Handle<VisualizerManager>& visualizer : _visualizers) visualizer->SetPaused(true);
    _timeline->SetSpeed(0);
    if (report) Evt_TimelinePause.Raise(this);
}

void Experience::Reset() {
    Play(0, true, true);
    Evt_TimelineReset.Raise(this);
}

float Experience::Time() const {
    return _timeline ? static_cast<float>(_timeline->Time()) - _timelineOffset : 0;
}

void Experience::SetTime(float seconds) {
    _timeline->SetTime(_timelineOffset + seconds);
}

float Experience::Time01() const {
    const double length = _timeline->Duration() - _timelineOffset;
    return length > 0 ? static_cast<float>((_timeline->Time() - _timelineOffset) / length) : 0;
}

double Experience::DirectorTimeAt(float position) const {
    // With an offset of 2 and a duration of 12, position 0.5 is 7 seconds; Time01 turns that back
    // into 0.5.
    return _timelineOffset + (_timeline->Duration() - _timelineOffset) * position;
}

void Experience::StartScrub() {
    if (_scrubbing) return;
    // Has to be noted before the Pause below changes it, since StopScrub resumes only what was
    // playing.
    _wasPausedPreScrub = _paused;
    _scrubbing = true;
    _targetScrubTime = _timeline->Time();
    Pause(false);
}

void Experience::Scrub(float time) {
    if (_scrubbing) _targetScrubTime = DirectorTimeAt(time);
}

void Experience::StopScrub() {
    if (!std::exchange(_scrubbing, false)) return;
    if (!_wasPausedPreScrub) Play(-1, false, false);
}

void Experience::OnStep() {
    if (!_user) return;
    // Halves the gap in each step: from 10 towards 18 it goes 14, 16, 17.
    if (_scrubbing) _timeline->SetTime(std::midpoint(_timeline->Time(), _targetScrubTime));

    const Quat lyingFlat = _user->GetTransform().Rotation() * FromEuler({90, 0, 0});
    for (const Handle<Node>& node : _nodes) node->UpdateRotation(lyingFlat);
    for (const Handle<Node_Bts>& node : _btsNodes) {
        if (!node->Collected() && node->Data().CompletionAutoCollect < Time()) node->Collect();
    }
    AdjustVolume();
}

void Experience::AdjustVolume() const {
    const auto left = static_cast<float>(_timeline->Duration() - _timeline->Time());
    // In a scene of 60 seconds without an offset, the volume is 0.25 at 0.5 seconds, full at 30
    // and 0.5 at 59.
    const float toNearEnd = Time() < VolumeFadeDuration ? Time() : left;
    AudioListener::SetVolume(_paused ? 1 : Clamp01(toNearEnd / VolumeFadeDuration));
}

void Experience::OnLateStep() {
    if (!_user || _paused || _scrubbing) return;
    const double time = _timeline->Time();
    // Completion takes two steps: one arrives at the end, and the next finds the time unmoved.
    const bool stoodStill = std::abs(time - std::exchange(_previousTimelineTime, time)) <= Standstill;
    if (!stoodStill || time < _timeline->Duration() - Standstill) return;
    Pause(false);
    // Now that it is paused, this brings the volume back from the fade to full before listeners
    // hear of the end.
    AdjustVolume();
    Evt_TimelineComplete.Raise(this);
}

void Experience::OnDestroy() {
    // Leaving in mid-fade would keep the whole app quiet.
    if (_user) AudioListener::SetVolume(1);
}

} // namespace Pelmar
