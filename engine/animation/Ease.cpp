/*
 * Computes the eases by formula, building several Out and InOut shapes by mirroring the matching
 * In shape.
 */
#include "engine/animation/Ease.h"

#include "engine/math/Math.h"

namespace Vantel {
namespace {

float Out(Ease in, float t) {
    return 1 - Eased(in, 1 - t);
}

float InOut(Ease in, float t) {
    // Each half is the shape at half size. For InQuad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives
    // (1 + 0.75) / 2 = 0.875.
    return t < 0.5f ? Eased(in, 2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f; // A tenth of the way.
    // The ends are settled before the formulas, since InExpo would give about 0.001 at 0 and Step
    // would not arrive at 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::Step: return 0;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return Out(Ease::InSine, t);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Out(Ease::InQuad, t);
        case Ease::InOutQuad: return InOut(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Out(Ease::InCubic, t);
        case Ease::InOutCubic: return InOut(Ease::InCubic, t);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return Out(Ease::InExpo, t);
        case Ease::OutBack: return 1 + (t - 1) * (t - 1) * ((Overshoot + 1) * (t - 1) + Overshoot);
    }
    return t;
}

} // namespace Vantel
