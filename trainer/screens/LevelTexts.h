#pragma once

#include <optional>
#include <string>

namespace KavrenTrainer {

class ThemeController;

// What the screens say of a level, in the words of a theme.

/// Nothing for a phase outside the game's four.
std::optional<std::string> PhaseName(const ThemeController& theme, int phase);

/// The number that a player sees. The tutorial takes the first place of phase 1, and is not counted.
constexpr int ShownLevelNumber(int phase, int level) {
    return phase == 1 && level > 0 ? level - 1 : level;
}

/// "TUTORIAL" for a tutorial in phase 1, and else the phase's name and the level's number.
std::optional<std::string> LevelTitle(const ThemeController& theme, int phase, int level, bool tutorial);

/// Each is drawn from two.
std::string FailureMessage(const ThemeController& theme);
std::string SuccessMessage(const ThemeController& theme);
std::string PhasePassedMessage(const ThemeController& theme, int phase);

} // namespace KavrenTrainer
