/*
 * Maps a linear progress to an eased one by a choice of curve. The helpers hold the shapes of the
 * rising half, and GetProgress mirrors them to get the others: an Out curve is 1 minus the In
 * curve of 1 - p, and an InOut curve joins two halves at 0.5. Progress is not clamped, so callers
 * keep it from 0 to 1.
 */
#include "ui/motion/Ease.h"

#include <cmath>

#include "engine/math/Math.h"

using Vantel::Approximately;

namespace {

constexpr float QuarterTurn = 1.57f;
constexpr float HalfTurn = 3.14f;
constexpr float Turn = 6.28f;

// The exponential curves only come near their ends, as Decay(1) is still 1/1024, so the ends are
// returned as they are.
bool IsAtAnEnd(float p) {
    return Approximately(p, 0) || Approximately(p, 1);
}

float PowerOut(float p, float power) {
    return 1 - std::pow(1 - p, power);
}

// Takes twice the progress. With a power of 2, 0.5 gives 0.125 and 1.5 gives 0.875.
float PowerInOut(float q, float power) {
    return (q < 1 ? std::pow(q, power) : 2 - std::pow(2 - q, power)) * 0.5f;
}

float ExpoIn(float p) {
    return std::pow(1024.0f, p - 1);
}

float Decay(float p) {
    return std::exp2(p * -10);
}

// A quarter of the unit circle. Beyond -1 to 1 the root is not a number.
float Arc(float p) {
    return std::sqrt(1 - p * p);
}

// The cubic factor must exceed the square one by 1 for the curve to end at 1. It first dips below
// 0: with 2.7 and 1.7, a p of 0.5 gives -0.0875.
float Back(float p, float cubic, float square) {
    return p * p * (p * cubic - square);
}

// The phase makes this about -1 at 0, so OutElastic starts from 0 without a jump.
float Wobble(float p) {
    constexpr float Phase = 0.1f;
    constexpr float Period = 0.4f;
    return std::sin((p - Phase) * Turn / Period);
}

float Bounce(float p) {
    const auto parabola = [p](float middle, float floor) { return (p - middle) * ((p - middle) * 7.5625f) + floor; };
    if (p < 1 / 2.75f) return parabola(0, 0);
    if (p < 2 / 2.75f) return parabola(1.5f / 2.75f, 0.75f);
    if (p < 2.5f / 2.75f) return parabola(2.25f / 2.75f, 0.9375f);
    return parabola(2.625f / 2.75f, 0.984375f);
}

} // namespace

float Ease::GetProgress(float progress, EaseType type) {
    using enum EaseType;
    const float p = progress;
    const float q = 2 * p;

    switch (type) {
        // Already at the end, even for a progress of 0.
        case Portal: return 1;
        case Linear: return p;
        case InSine: return 1 - std::cos(p * QuarterTurn);
        case OutSine: return std::sin(p * QuarterTurn);
        case InOutSine: return (1 - std::cos(p * HalfTurn)) * 0.5f;
        case InQuad: return p * p;
        case OutQuad: return q - p * p;
        case InOutQuad: return PowerInOut(q, 2);
        case InCubic: return std::pow(p, 3.0f);
        case OutCubic: return PowerOut(p, 3);
        case InOutCubic: return PowerInOut(q, 3);
        case InQuart: return std::pow(p, 4.0f);
        case OutOuart: return PowerOut(p, 4);
        case InOutQuart: return PowerInOut(q, 4);
        case InQuint: return std::pow(p, 5.0f);
        case OutQuint: return PowerOut(p, 5);
        case InOutQuint: return PowerInOut(q, 5);
        case InExpo: return Approximately(p, 0) ? 0 : ExpoIn(p);
        case OutExpo: return Approximately(p, 1) ? 1 : 1 - Decay(p);
        case InOutExpo: return IsAtAnEnd(p) ? p : (q < 1 ? ExpoIn(q) : 2 - Decay(q - 1)) * 0.5f;
        case InCirc: return 1 - Arc(p);
        case OutCirc: return Arc(p - 1);
        case InOutCirc: return (q < 1 ? 1 - Arc(q) : Arc(q - 2) + 1) * 0.5f;
        case InBack: return Back(p, 2.7f, 1.7f);
        case OutBack: return 1 - Back(1 - p, 2.7f, 1.7f);
        case InOutBack: return (q < 1 ? Back(q, 3.59f, 2.59f) : 2 - Back(2 - q, 3.59f, 2.59f)) * 0.5f;
        case InElastic: return IsAtAnEnd(p) ? p : -Decay(1 - p) * Wobble(p - 1);
        case OutElastic: return IsAtAnEnd(p) ? p : Decay(p) * Wobble(p) + 1;
        case InOutElastic:
            return q < 1 ? Decay(1 - q) * -0.5f * Wobble(q - 1) : Decay(q - 1) * Wobble(q - 1) * 0.5f + 1;
        case InBounce: return 1 - Bounce(1 - p);
        case OutBounce: return Bounce(p);
        case InOutBounce: return (q < 1 ? 1 - Bounce(1 - q) : Bounce(q - 1) + 1) * 0.5f;
    }
    // Reached only by a value that has no case above.
    return 0;
}
