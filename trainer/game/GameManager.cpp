/*
 * Carries out the moves between levels, pauses and the way out of the game. Every change of level
 * first settles which level is in force, then calls Init, and then enters the state that it really
 * wants. Init itself ends in DroidChooserState, so a caller that wants another state has to set it
 * afterwards.
 */
#include "trainer/game/GameManager.h"

#include <utility>

#include "bridge/NativeIntegration.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "trainer/blade/Glimblade.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/effects/CamTexture.h"
#include "trainer/effects/FXManager.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/GameState.h"
#include "trainer/game/LevelStates.h"
#include "trainer/game/MenuStates.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/player/Player.h"
#include "trainer/theme/ShaderLibrary.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

template <class T>
Handle<T> FindOrMake(const Shared<Template>& source) {
    // Init runs again for each level, so an object that is already in the scene is reused. The
    // template is needed only when there is none.
    const Handle<T> found = Scenes::Find<T>();
    return found ? found : source->Instantiate()->GetComponentInChildren<T>();
}

} // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("_droidTemplate", &GameManager::_droidTemplate);
    type.Field("_playerTemplate", &GameManager::_playerTemplate);
    type.Field("glimblade", &GameManager::glimblade);
    type.Field("fxManager", &GameManager::fxManager);
    type.Field("tutorialManager", &GameManager::tutorialManager);
}
VANTEL_TYPE(GameManager);

void GameManager::Init() {
    player = FindOrMake<Player>(_playerTemplate);
    player->Init();
    trainer = FindOrMake<TrainerDroid>(_droidTemplate);
    trainer->Init();
    glimblade->Init();
    fxManager->Init();
    SetState<DroidChooserState>();
}

void GameManager::LeaveState() {
    // There is no state to leave before the first one is set.
    if (state) state->ExitState();
}

void GameManager::Pause() {
    if (state.As<PauseState>()) {
        // Goes straight to play. Any other state is left to ForcePause, which may refuse.
        SetState<PlayState>();
    } else {
        ForcePause();
    }
}

void GameManager::ForcePause() {
    // A pause in the closing states would cut off the routine that leads to EndState, and a second
    // pause would enter PauseState anew.
    const bool ending = state.As<EndTransitionState>() || state.As<EndState>();
    if (!ending && !state.As<PauseState>()) SetState<PauseState>();
}

void GameManager::RestartLevel() {
    AnalyticsController::logGameRestartEvent();
    Log::Info("Restarting");
    Init();
    // This replaces the chooser state that Init has just entered, before its start step has run.
    SetState<GlimbladeExtendState>();
}

void GameManager::NextLevel() {
    if (!difficulty->HasNextLevel()) return;
    // The index moves before Init and before the event, so the event reports the level being
    // entered and not the one just finished.
    ++difficulty->currentDifficulty;
    Init();
    AnalyticsController::logGameContinueEvent();
    SetState<GlimbladeExtendState>();
}

void GameManager::SetDifficulty(int phase, int level, bool selected) {
    // Stored before any state changes, so that it is in place when StartState begins.
    levelSelected = selected;
    difficulty->currentDifficulty = difficulty->difficultyIndexFromProgress(phase, level);
    Init();
    SetState<StartState>();
}

void GameManager::QuitGame() {
    // The exchange returns the old value: the first call gets false and goes on, and later ones
    // get true and stop here.
    if (std::exchange(_quitting, true)) return;
    Log::Info("Quitting the game");
    if (Device::GetPlatform() == Platform::Android) {
        if (const Handle<CamTexture> camera = Scenes::Find<CamTexture>()) camera->StopTexture();
    }
    // Sent while the module is still open and the level and theme can still be read.
    AnalyticsController::logApplicationQuitEvent();
    ShaderLibrary::Release();
    VantelWrapper::NativeIntegration::CloseModule();
}

LevelProgress GameManager::nextProgressFromProgress(int phase, int level) const {
    const int index = difficulty->difficultyIndexFromProgress(phase, level);
    // From index 4 this asks for index 5. After the last level there is no entry, and the result
    // is a record of zeros.
    const std::optional<LevelProgress> next = difficulty->progressFromDifficultyIndex(index + 1);
    Log::Info("PROGRESS DIFFICULTY INDEX: {}->{} ", index, index + 1);
    if (!next) return {};
    // A following level without a record also gives zeros here, whereas
    // AnalyticsController::findProgress would keep its phase and level.
    return progression->GetProgressionForLevel(next->phase, next->level).value_or(LevelProgress{});
}

} // namespace KavrenTrainer
