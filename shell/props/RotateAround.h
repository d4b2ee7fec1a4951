#pragma once

#include "engine/scene/Transform.h"

namespace Pelmar {

/// At each press of a button, carries `a` round `b` without turning it.
class RotateAround final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<RotateAround>& type);

    void ButtonEvt_Rotate();

    Vantel::Handle<Vantel::Transform> a;
    Vantel::Handle<Vantel::Transform> b;
    /// Euler angles, in degrees.
    Vantel::Vec3 RotationVec;
};

} // namespace Pelmar
