#include "engine/math/Vector.h"

namespace Vantel {

float Angle(Vec3 from, Vec3 to) {
    return Degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

} // namespace Vantel
