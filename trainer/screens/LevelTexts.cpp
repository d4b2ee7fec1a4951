/*
 * Words the level names and end-of-level messages by choosing theme keys and asking the
 * `ThemeController` for their text. Look-ups by phase go through `MessageOfPhase`, which holds the
 * range check; the other messages are a draw between two keys.
 */
#include "trainer/screens/LevelTexts.h"

#include <array>

#include <fmt/format.h>

#include "engine/runtime/Random.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

using enum THEME_ASSET;
using ByPhase = std::array<THEME_ASSET, DifficultyLevel::LastPhase>;

std::optional<std::string> MessageOfPhase(const ThemeController& theme, const ByPhase& keys, int phase) {
    // Phases count from 1 and the array from 0: phase 3 reads `keys[2]`, while 0 and anything
    // above the last phase give nothing.
    if (phase < 1 || phase > DifficultyLevel::LastPhase) return std::nullopt;
    return theme.GetMessage(keys[phase - 1]);
}

std::string EitherMessage(const ThemeController& theme, THEME_ASSET one, THEME_ASSET other) {
    return theme.GetMessage(Random::Range(0, 2) == 0 ? one : other);
}

} // namespace

std::optional<std::string> PhaseName(const ThemeController& theme, int phase) {
    return MessageOfPhase(theme, {PHASE_1, PHASE_2, PHASE_3, PHASE_4}, phase);
}

// In phase 1, level 3 is shown as "LEVEL 2"; in phase 2 it stays "LEVEL 3". The tutorial flag has
// no effect outside phase 1.
std::optional<std::string> LevelTitle(const ThemeController& theme, int phase, int level, bool tutorial) {
    if (phase == 1 && tutorial) return "TUTORIAL";
    const std::optional<std::string> name = PhaseName(theme, phase);
    if (!name) return std::nullopt;
    return fmt::format("{} LEVEL {}", *name, ShownLevelNumber(phase, level));
}

std::string FailureMessage(const ThemeController& theme) {
    return EitherMessage(theme, END_0_STARS, END_1_STARS);
}

std::string SuccessMessage(const ThemeController& theme) {
    return EitherMessage(theme, END_3_STARS, END_4_STARS);
}

std::string PhasePassedMessage(const ThemeController& theme, int phase) {
    // The keys are one phase ahead, because the phase given is the one just passed: 1 gives the
    // transition to phase 2, and 4 gives the end of the game.
    constexpr ByPhase Keys{PHASE_2_TRANSITION, PHASE_3_TRANSITION, PHASE_4_TRANSITION, GAME_COMPLETE};
    return MessageOfPhase(theme, Keys, phase).value_or("");
}

} // namespace KavrenTrainer
