#include "engine/math/Math.h"

#include <algorithm>
#include <limits>

namespace Vantel {

bool Approximately(float a, float b) {
    constexpr float Tolerance = 1e-6f;
    return std::abs(b - a) <=
           std::max(Tolerance * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    if (!(length > 0)) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace Vantel
