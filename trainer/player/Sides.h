#pragma once

namespace KavrenTrainer {

/// The side that the blade guards, and the side on which a shot comes. Both are as the player sees them.
enum class SABER_POSITION { LEFT, RIGHT, MIDDLE };
enum class SHOT_POSITION { LEFT, RIGHT, MIDDLE };

/// The side of a shot with this horizontal aim.
constexpr SHOT_POSITION SideOfAim(float aim) {
    return aim > 0 ? SHOT_POSITION::RIGHT : SHOT_POSITION::LEFT;
}

/// Where the blade must be to meet a shot.
constexpr SABER_POSITION GuardFor(SHOT_POSITION shot) {
    return static_cast<SABER_POSITION>(shot);
}

} // namespace KavrenTrainer
