/*
 * Turns the host's settings into a running game. OnCreate gathers the parts, and OnStart connects
 * the handlers and runs StartUp, which applies the theme, the levels and the progress before it
 * calls Init. A runtime error on the way ends in the failure screen. After that, the two handlers
 * deal with a theme that fails and with a loss of focus.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "bridge/NativeIntegration.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/Device.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "trainer/debug/DebugPanel.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/LevelStates.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/screens/UIManager.h"
#include "trainer/theme/ResourceLoader.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

using VantelWrapper::Json;
using VantelWrapper::NativeIntegration;

namespace {

/// The host's settings, or the stand-in for them: the module picker opens in debug mode, and sends none.
Json ReadSettings() {
    if (NativeIntegration::IsIntegrated()) {
        const Json settings = NativeIntegration::Settings();
        if (settings.FieldCount() > 0 || !NativeIntegration::IsDebug()) return settings;
    }
    const Shared<TextAsset> simulation = ResourceLoader::Load<TextAsset>("Simulation.txt");
    if (!simulation) throw std::runtime_error("No loaded bundle holds [Simulation.txt].");
    return Json{*simulation};
}

/// By name or by number.
THEME ParseTheme(const std::string& text) {
    for (const THEME theme : {THEME::KAVREN, THEME::DRAVIK, THEME::DROID}) {
        // The match is exact, so a name in another case or with a space around it is refused.
        if (text == EnumName(theme) || text == std::to_string(static_cast<int>(theme))) return theme;
    }
    throw std::runtime_error(fmt::format("The settings name no usable theme: [{}].", text));
}

/// The first level that is not passed yet, or else the last.
LevelProgress StartingLevel(const std::vector<LevelProgress>& records) {
    // Goes by the order of the list, not by the numbers in it. If the first two records are passed
    // and the third is not, the third is returned, whatever comes after it.
    const auto open = std::find_if_not(records.begin(), records.end(), std::mem_fn(&LevelProgress::IsPassed));
    if (open != records.end()) return *open;
    // An empty list has no last element to return, so it gives phase 1, level 1.
    return records.empty() ? LevelProgress{.phase = 1, .level = 1} : records.back();
}

} // namespace

void GameManager::OnCreate() {
    theme = Scenes::Find<ThemeController>();
    ui = Scenes::Find<UIManager>();
    resourceLoader = Scenes::Find<ResourceLoader>();
    analytics = GetComponent<AnalyticsController>();
    difficulty = GetComponent<DifficultyManager>();
    progression = GetComponent<PlayerProgression>();
}

void GameManager::OnStart() {
    // Connected before StartUp, which sets the first theme, so that a failure of that theme is
    // heard too.
    theme->OnThemeFailed.Add(this, &GameManager::HandleThemeFailed);
    Device::OnFocusChanged().Add(this, &GameManager::HandleFocusChanged);
    try {
        // Only runtime errors lead to the failure screen. Other kinds, such as the logic error for
        // a repeated payload key, pass through.
        StartUp();
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void GameManager::StartUp() {
    const Json settings = ReadSettings();
    theme->SetTheme(ParseTheme(settings.ToString("theme")));

    // The table has to be in place before the starting level is looked up in it below.
    difficulty->SetDifficulties(settings.ToArray<DifficultyLevel>("difficultyLevels"));
    // Without this check an empty table would get as far as StartingLevel, whose fallback names a
    // level that the table does not have.
    if (difficulty->difficulties().empty()) throw std::runtime_error("The settings hold no levels.");
    for (const Shared<DifficultyLevel>& level : difficulty->difficulties()) level->CheckPlayable();
    progression->SetProgress(settings.ToArray<LevelProgress>("progress"));
    // Comes before StartingLevel, so that a level the host sent no record for can be the one to
    // start with.
    progression->AddMissingLevels();
    const LevelProgress start = StartingLevel(progression->progress());
    difficulty->currentDifficulty = difficulty->difficultyIndexFromProgress(start.phase, start.level);

    if (const Handle<DebugPanel> panel = Scenes::Find<DebugPanel>()) panel->Init(NativeIntegration::IsDebug());
    Init();
    // Logged last, so that its base payload already has the starting level and the theme.
    AnalyticsController::logApplicationStartEvent();
}

void GameManager::Fail(const std::string& reason) {
    Log::Error("The game cannot start. {}", reason);
    // If start-up failed before Init there is no state to leave. A theme that fails later may find
    // one running, and its routines must not go on behind the failure screen.
    LeaveState();
    ui->ShowFailure(reason);
}

void GameManager::HandleThemeFailed(const std::string& reason) {
    // Without any theme the screens have no words. With one, the game plays on in it.
    if (!theme->themeLoaded()) return Fail(reason);
    Log::Error("{} The theme before it stays in force.", reason);
}

void GameManager::HandleFocusChanged(bool focused) {
    // Once the HUD is up it pauses the game itself. Before that, while the blade comes in, the level would start
    // unseen.
    const bool opening = state.As<GlimbladeExtendState>() || state.As<GlimbladeExtendFromPauseState>();
    // In the other states a loss of focus changes nothing, and gaining it back never resumes the
    // game by itself.
    if (!focused && (opening || state.As<PlayState>())) ForcePause();
}

} // namespace KavrenTrainer
