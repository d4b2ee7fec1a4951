#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace KavrenTrainer {

/// With the sensor's attitude between them, these two give the phone's rotation in the scene's space, but for a fixed
/// turn about the vertical. (A `Quat` is written w first.)
inline const Vantel::Quat SensorToScene{0.5f, 0.5f, 0.5f, -0.5f};
inline const Vantel::Quat HalfTurnAboutZ{0, 0, 0, 1};

/// What is left of a rotation once the shortest swing of `axis` is undone: its turn about that axis alone.
inline Vantel::Quat TwistAbout(Vantel::Quat rotation, Vantel::Vec3 axis) {
    const float along = glm::dot(Vantel::Vec3{rotation.x, rotation.y, rotation.z}, axis);
    const Vantel::Vec2 turn = Vantel::Normalized(Vantel::Vec2{rotation.w, along});
    return turn == Vantel::Vec2{0} ? Vantel::Quat{} : Vantel::Quat{turn.x, axis * turn.y};
}

} // namespace KavrenTrainer
