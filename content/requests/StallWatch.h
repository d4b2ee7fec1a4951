#pragma once

#include "engine/runtime/Clock.h"

namespace Pelmar::Common {

/// Finds a transfer that has gone more than `patience` seconds of scaled time without gaining `step` of its progress.
/// With a negative step it never does.
class StallWatch {
public:
    StallWatch(float step, float patience) : _step(step), _patience(patience) {}

    /// Call it once a frame.
    bool Stalled(float progress) {
        if (progress - _lastProgress < _step) {
            _waited += Vantel::Clock::FrameTime();
            return _waited > _patience;
        }
        _lastProgress = progress;
        _waited = 0;
        return false;
    }

private:
    float _step;
    float _patience;
    float _lastProgress = 0;
    float _waited = 0;
};

} // namespace Pelmar::Common
