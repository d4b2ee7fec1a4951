#pragma once

namespace Vantel {

/// The shape of a move from one value to another. `Step` stays at the first until the move is over.
enum class Ease {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    OutBack,
};

/// How far the move has got at `t` of its time: exactly 0 up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t);

} // namespace Vantel
