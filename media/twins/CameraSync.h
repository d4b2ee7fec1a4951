#pragma once

#include "engine/render/Camera.h"

namespace Pelmar::Venturis {

/// Holds the camera on its object to one clear mode, whoever else sets another.
class CameraSync final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<CameraSync>& type);

private:
    void OnCreate() override { _camera = GetComponent<Vantel::Camera>(); }
    void OnStep() override { _camera->SetClearMode(_clearFlags); }

    Vantel::Handle<Vantel::Camera> _camera;
    Vantel::ClearMode _clearFlags = Vantel::ClearMode::SolidColor;
};

} // namespace Pelmar::Venturis
