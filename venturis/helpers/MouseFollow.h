#pragma once

#include "engine/scene/Component.h"

namespace Vantel {
class Camera;
}

namespace Pelmar::Venturis {

/// Keeps its object under the pointer while that is held. At each press it jumps there with its children switched off,
/// so that a trail among them starts afresh.
class MouseFollow final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<MouseFollow>& type);

private:
    void OnStep() override;

    void Follow();
    void ShowChildren(bool shown) const;

    Vantel::Handle<Vantel::Camera> _camera;
    bool _lerp = false;
    float _speed = 8;
    float _distanceFromCamera = 5;
    bool _hideWhenInactive = true;
    bool _hidden = false;
};

} // namespace Pelmar::Venturis
