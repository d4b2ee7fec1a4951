#pragma once

#include "engine/ar/ArDevice.h"
#include "engine/scene/Handle.h"

namespace Vantel {

/// One of the session's ways of following the surroundings. It is inactive at first, and goes with the session's
/// initialisation.
class Tracker : public Tracked {
public:
    Tracker(ArDevice& device, TrackerKind kind) : _device(device), _kind(kind) {}

    /// False when the device refuses.
    virtual bool Start() { return _active = _active || _device.StartTracker(_kind); }
    virtual void Stop() { _active = false; }
    bool IsActive() const { return _active; }

protected:
    ArDevice& _device;

private:
    TrackerKind _kind;
    bool _active = false;
};

} // namespace Vantel
