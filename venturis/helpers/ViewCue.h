#pragma once

#include "engine/scene/Component.h"

namespace Vantel {
class Camera;
class CanvasGroup;
} // namespace Vantel

namespace Pelmar::Venturis {

/// Fades its object's `CanvasGroup` in while a target lies outside a camera's view, and out while it is inside, and
/// turns `_pointer`, an arrow that points up, the way the camera must turn to find the target.
class ViewCue final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<ViewCue>& type);

    /// False without a camera or a target.
    bool TargetInView() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    Vantel::Handle<Vantel::Camera> _camera;
    Vantel::Handle<Vantel::Transform> _target;
    Vantel::Handle<Vantel::Transform> _pointer;
    float _fadeRate = 3; ///< Alpha a second.
    Vantel::Handle<Vantel::CanvasGroup> _group;
};

} // namespace Pelmar::Venturis
