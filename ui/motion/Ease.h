#pragma once

/// The framework's easing curves. Unlike the engine's `Vantel::Ease` they do not clamp, and their rounded constants
/// leave some a hair off 0 or 1 at the ends. Where both are in scope, write `::Ease` for this one.
class Ease {
public:
    enum class EaseType : int {
        Portal, ///< At the end at once.
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutOuart, ///< Content spells it so.
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        InOutElastic,
        InBounce,
        OutBounce,
        InOutBounce,
    };

    Ease() = delete;

    /// 0 for a type that is no member.
    static float GetProgress(float progress, EaseType type);
    static float GetValue(float start, float end, float progress, EaseType type) {
        return (end - start) * GetProgress(progress, type) + start;
    }
};
