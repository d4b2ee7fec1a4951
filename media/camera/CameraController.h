#pragma once

#include "engine/render/Camera.h"

namespace Pelmar::Common {

/// Wraps the camera on its object, and tells its hooks of each stage of that camera's rendering.
class CameraController : public Vantel::Component {
public:
    /// With `Corner`, `Size` and false.
    using Hook = Vantel::Event<Vantel::Vec2, Vantel::Vec2, bool>;

    Hook PreCullHook;
    Hook PreRenderHook;
    Hook PostRenderHook;

    Vantel::Handle<Vantel::Camera> Camera() const { return _camera; }
    /// The hooks stay with the camera on its own object.
    void SetCamera(Vantel::Handle<Vantel::Camera> camera) { _camera = camera; }

    Vantel::Vec2 Corner() const { return _corner; }
    void SetCorner(Vantel::Vec2 corner) { _corner = corner; }
    Vantel::Vec2 Size() const { return _size; }
    void SetSize(Vantel::Vec2 size) { _size = size; }
    void Resize(Vantel::Vec2 corner, Vantel::Vec2 size);

    /// An unknown name is a warning, and changes nothing.
    void AddLayer(std::string_view layerName) { SetLayerShown(layerName, true); }
    void RemoveLayer(std::string_view layerName) { SetLayerShown(layerName, false); }

    void SetRenderTexture(Vantel::Shared<Vantel::RenderTexture> renderTexture);
    void Render() { _camera->Render(); }

private:
    void OnCreate() override;
    void Relay(Vantel::Event<>& stage, Hook& hook);
    void SetLayerShown(std::string_view layerName, bool shown);

    Vantel::Handle<Vantel::Camera> _camera;
    Vantel::Vec2 _corner;
    Vantel::Vec2 _size;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

class CameraController final : public Common::CameraController {};

} // namespace Pelmar::Services
