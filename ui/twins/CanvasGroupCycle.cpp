/*
 * Gathers the canvas groups of the direct children and runs an endless routine that waits, then
 * fades the current group out and the next one in. `OnEnable` rebuilds the list and the index that
 * the routine relies on, so it has to finish before `Cycling` starts. With fewer than two groups
 * it logs a warning and starts nothing.
 */
#include "ui/twins/CanvasGroupCycle.h"

#include "engine/reflect/Type.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void CanvasGroupCycle::Describe(Type<CanvasGroupCycle>& type) {
    type.Field("_interval", &CanvasGroupCycle::_interval);
    type.Field("_startIndex", &CanvasGroupCycle::_startIndex);
    type.Field("_fadeMethod", &CanvasGroupCycle::_fadeMethod);
    type.Field("_curveIn", &CanvasGroupCycle::_curveIn);
    type.Field("_curveOut", &CanvasGroupCycle::_curveOut);
}

Routine CanvasGroupCycle::Fade(Handle<CanvasGroup> group, Curve curve) {
    for (float time = 0; time < FadeTime;) {
        co_await NextFrame{};
        // Capped so that the last sample falls exactly on `FadeTime`: 0.48 plus a frame of 0.03
        // gives 0.5, and the loop ends.
        time = std::min(time + Clock::FrameTime(), FadeTime);
        // The group may be destroyed during the wait, so its handle is checked after each one.
        if (group) group->SetAlpha(curve.Evaluate(time));
    }
}

void CanvasGroupCycle::OnEnable() {
    // A routine left from before would go on using the list and index that are reset below.
    StopAllRoutines();
    _canvasGroups.clear();
    _currentIndex = 0;
    for (const Handle<Transform>& child : GetTransform().Children()) {
        const Handle<CanvasGroup> group = child->GetComponent<CanvasGroup>();
        if (!group) continue;
        // `_startIndex` counts groups, not children. One that is out of range leaves them all at
        // alpha 0, and the cycle starts from the first.
        const bool starts = std::ssize(_canvasGroups) == _startIndex;
        if (starts) _currentIndex = _canvasGroups.size();
        group->SetAlpha(starts ? 1 : 0);
        _canvasGroups.push_back(group);
    }

    if (_canvasGroups.size() < 2) {
        Log::Warning("There are less than 2 CanvasGroup direct children, so we have nothing to cycle.");
        return;
    }
    StartRoutine(Cycling());
}

Routine CanvasGroupCycle::Cycling() {
    while (Enabled()) {
        co_await Seconds{_interval};
        const Handle<CanvasGroup> previous = _canvasGroups[_currentIndex];
        _currentIndex = (_currentIndex + 1) % _canvasGroups.size();

        // Sequential fades are awaited and add to the interval, about 3 seconds a round by
        // default; concurrent ones run during the next wait, so a round takes 2.
        if (_fadeMethod == FadeMethod::Sequential) {
            co_await Fade(previous, _curveOut);
            co_await Fade(_canvasGroups[_currentIndex], _curveIn);
        } else {
            StartRoutine(Fade(previous, _curveOut));
            StartRoutine(Fade(_canvasGroups[_currentIndex], _curveIn));
        }
    }
}

VANTEL_TYPE(CanvasGroupCycle);

} // namespace Pelmar::Venturis
