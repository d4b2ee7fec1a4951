#pragma once

#include <cmath>

namespace Pelmar::Venturis {

/// To that many decimal places, with halves away from zero.
inline float RoundOff(float value, int decimals) {
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    return std::round(value * scale) / scale;
}

} // namespace Pelmar::Venturis
