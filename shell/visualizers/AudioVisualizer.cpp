/*
 * Advances a clock and places the marker where a Catmull-Rom curve has it at that time, starting
 * over at the end.
 */
#include "shell/visualizers/AudioVisualizer.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"

using namespace Vantel;

void AudioVisualizer::Describe(Type<AudioVisualizer>& type) {
    type.Field("_curve", &AudioVisualizer::_curve);
    type.Field("_controlPoints", &AudioVisualizer::_controlPoints);
    type.Field("_followerView", &AudioVisualizer::_followerView);
}
VANTEL_TYPE(AudioVisualizer);

void AudioVisualizer::OnCreate() {
    const auto curve = MakeShared<Pelmar::Curves::CatmullRom>(_curve.Resolution, _controlPoints, _curve.CloseLoop);
    _follower.emplace().StartMoving(curve);
    // Subtracting the lap's time instead of zeroing keeps the overshoot: 5.02 after a lap of 5
    // leaves 0.02.
    _follower->Evt_ReachedEnd.Add(this, [this](float endTime) { _time -= endTime; });
}

void AudioVisualizer::OnStep() {
    _time += Clock::FrameTime();
    if (_follower && _followerView) _follower->MoveAlongCurve(_time, Speed, *_followerView);
}
