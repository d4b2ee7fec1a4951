#pragma once

#include "engine/math/Quaternion.h"

namespace Halcyra {

/// Where in the room the phone is held, and how. At first it is upright above the room's origin, looking along z.
class PhonePose {
public:
    /// Above the floor, in metres.
    static constexpr float Height = 1.4f;

    /// In degrees. Positive yaw is to the right, positive pitch up, and positive roll to the left.
    struct Angles {
        float yaw = 0;
        float pitch = 0;
        float roll = 0;
    };

    Vantel::Vec3 Position() const { return {_place.x, Height, _place.y}; }
    /// That of the back camera.
    Vantel::Quat Rotation() const { return Vantel::FromEuler({-_angles.pitch, _angles.yaw, _angles.roll}); }

    void SetAngles(Angles angles) { _angles = angles; }
    void SetPitch(float pitch) { _angles.pitch = pitch; }
    /// Stops at straight up and straight down.
    void Turn(Angles by);
    /// Keeps the roll.
    void LookAlong(Vantel::Vec3 direction);

    /// `place` is (x, z). Both stop short of the walls.
    void MoveTo(Vantel::Vec2 place);
    /// `step` is (right, forward), as the phone is heading.
    void Walk(Vantel::Vec2 step);

private:
    Angles _angles;
    Vantel::Vec2 _place;
};

} // namespace Halcyra
