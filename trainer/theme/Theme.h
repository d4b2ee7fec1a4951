#pragma once

#include "engine/math/Color.h"

namespace KavrenTrainer {

/// The side that the game is dressed in. `DROID` is no side yet: it has Kavren's look, and lets the player choose.
enum class THEME { KAVREN, DRAVIK, DROID, NONE };

/// The messages and pictures of a theme. Their names are the keys of its file.
enum class THEME_ASSET {
    NONE,
    PHASE_1,
    PHASE_2,
    PHASE_3,
    PHASE_4,
    END_0_STARS,
    END_1_STARS,
    END_2_STARS,
    END_3_STARS,
    END_4_STARS,
    END_5_STARS,
    START_WELCOME,
    READY_TO_START,
    MASTER,
    PAUSE_MESSAGE,
    CONTAINER_BACKGROUND,
    TUTORIAL_GENERIC_PASS,
    TUTORIAL_GENERIC_FAIL,
    TUTORIAL_1_HEADPHONES,
    TUTORIAL_1_PHONE,
    TUTORIAL_BLAST_SHIELD,
    TUTORIAL_1,
    TUTORIAL_2,
    TUTORIAL_3,
    TUTORIAL_4,
    TUTORIAL_5,
    TUTORIAL_6,
    TUTORIAL_7,
    TUTORIAL_8,
    TUTORIAL_PASS,
    TUTORIAL_FAIL,
    WELCOME,
    WELCOME_BACK,
    PHASE_2_TRANSITION,
    PHASE_3_TRANSITION,
    PHASE_4_TRANSITION,
    GAME_COMPLETE,
};

/// The tints that the blade and its effects are given. Their shaders turn these into the hues that are seen.
inline constexpr Vantel::Color KavrenTint{0, 1, 0, 1};
inline constexpr Vantel::Color DravikTint{1, 0, 0, 1};

} // namespace KavrenTrainer
