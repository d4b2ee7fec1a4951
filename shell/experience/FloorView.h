#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Pelmar {

class User;

/// Stands a 6DoF experience on the real floor. While tracking runs, the camera beside it leaves its place above the
/// user to look through the phone, at the user's scale, with the AR camera's picture as its sky in place of the
/// backdrop. Otherwise the backdrop's lower part is drawn only where a horizon's ground would not hide all of it.
class FloorView final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<FloorView>& type);

private:
    void OnCreate() override;
    void OnLateStep() override;
    void LookThrough(const Vantel::Camera& phone, float floorHeight);
    void LookFromAbove();
    bool LowerBackdropIsSeen() const;

    Vantel::Handle<User> _user;
    Vantel::Handle<Vantel::SceneObject> _backdrop;
    /// Part of the backdrop, below the horizon: left out wherever the ground of a `Horizon` would hide all of it.
    Vantel::Handle<Vantel::SceneObject> _lowerBackdrop;
    /// Gets the AR camera's picture as its main texture.
    Vantel::Shared<Vantel::Material> _room;

    Vantel::Handle<Vantel::Camera> _camera;
    Vantel::Vec3 _restPosition;
    Vantel::Quat _restRotation;
    float _restFieldOfView = 0;
    Vantel::ClearMode _restClearMode = Vantel::ClearMode::SolidColor;
};

} // namespace Pelmar
