#pragma once

#include "engine/render/Camera.h"

namespace Pelmar::Common {

/// The cameras that a capture shows, by rising depth.
class CameraList {
public:
    using Cameras = std::vector<Vantel::Handle<Vantel::Camera>>;

    void Assign(Cameras cameras);
    void Add(Vantel::Handle<Vantel::Camera> camera);
    void Remove(Vantel::Handle<Vantel::Camera> camera);

    /// Those that still exist.
    Cameras Snapshot() const;

private:
    Cameras _cameras;
};

/// Activates the objects of those cameras that are switched off, and switches them off again when it goes.
class CameraActivation {
public:
    explicit CameraActivation(const CameraList::Cameras& cameras);
    ~CameraActivation();
    CameraActivation(const CameraActivation&) = delete;
    CameraActivation& operator=(const CameraActivation&) = delete;

private:
    CameraList::Cameras _activated;
};

} // namespace Pelmar::Common
