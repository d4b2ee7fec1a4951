#pragma once

#include "core/services/Service.h"

namespace Vantel {
class Camera;
}

namespace Pelmar::Common {

/// Names the main camera. It belongs on that camera's object, in whose frame the `Blitter` measures depth.
template <class Copy>
class MainCameraService : public Service<Copy> {
public:
    static void Describe(Vantel::Type<MainCameraService>& type);

    Vantel::Handle<Vantel::Camera> Camera() const { return _camera; }
    void SetCamera(Vantel::Handle<Vantel::Camera> camera) { _camera = camera; }

private:
    void Setup() override {}
    void Cleanup() override {}

    Vantel::Handle<Vantel::Camera> _camera;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

class MainCameraService final : public Common::MainCameraService<HostCopy> {};

} // namespace Pelmar::Services
