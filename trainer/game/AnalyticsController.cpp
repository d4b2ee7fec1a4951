/*
 * Builds each event as a map of keys and values and passes it to the host as JSON. Most events
 * carry only the base payload: the level, phase and stars in force, and the theme. All of them
 * share one static map, so an event has to be begun, filled and sent before another one starts.
 * The values are read from the scene's GameManager at the moment of the call, so when an event is
 * logged decides which level it reports.
 */
#include "trainer/game/AnalyticsController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "bridge/NativeIntegration.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "trainer/game/GameManager.h"
#include "trainer/game/HostVocabulary.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

// Looked up on every call, because the logging methods are static and have no component to keep a
// handle in. Callers use the result directly, so the scene must hold a GameManager.
Handle<GameManager> manager() {
    return Scenes::Find<GameManager>();
}

} // namespace

VANTEL_TYPE(AnalyticsController);

void AnalyticsController::logApplicationStartEvent() {
    SendBasePayload(EVENT_NAME_APPLICATION_START);
}

void AnalyticsController::logApplicationQuitEvent() {
    SendBasePayload(EVENT_NAME_APPLICATION_QUIT);
}

void AnalyticsController::logThemeSelectEvent() {
    SendBasePayload(EVENT_NAME_FORCE_SIDE_SELECT);
}

void AnalyticsController::logGameStartEvent() {
    SendBasePayload(EVENT_NAME_GAME_START);
}

void AnalyticsController::logGameRestartEvent() {
    SendBasePayload(EVENT_NAME_GAME_RESTART);
}

void AnalyticsController::logGamePauseEvent() {
    SendBasePayload(EVENT_NAME_GAME_PAUSE);
}

void AnalyticsController::logGameUnpauseEvent() {
    SendBasePayload(EVENT_NAME_GAME_UNPAUSE);
}

void AnalyticsController::logGameContinueEvent() {
    SendBasePayload(EVENT_NAME_GAME_CONTINUE);
}

void AnalyticsController::logGamePlayEvent() {
    SendBasePayload(EVENT_NAME_GAME_PLAY);
}

void AnalyticsController::logTutorialEndEvent() {
    SendBasePayload(EVENT_NAME_TUTORIAL_END);
}

void AnalyticsController::logLevelListingEvent() {
    SendBasePayload(EVENT_NAME_LEVEL_MENU);
}

void AnalyticsController::logGameProgressEvent() {
    SendBasePayload(EVENT_NAME_PROGRESS_SAVE_EVENT);
    // The send above has emptied the map, so this second message has the same event name but only
    // the progress in it, without the base keys.
    SharedDataObjectAdd(KEY_JSON_GAME_DATA, LevelProgress::ToData(currentProgresses()));
    SharedDataObjectSendAndClear(EVENT_NAME_PROGRESS_SAVE_EVENT);
}

void AnalyticsController::logLevelSelectEvent(int nextPhase, int nextLevel) {
    // The base keys describe the level in force now, and the keys added below the one picked. Log
    // this before the difficulty changes, or both sets would describe the same level.
    BeginBasePayload();
    SharedDataObjectAdd(KEY_JSON_LEVEL_NEXT, nextLevel);
    SharedDataObjectAdd(KEY_JSON_PHASE_NEXT, nextPhase);
    SharedDataObjectAdd(KEY_JSON_STARS_NEXT, findProgress(nextPhase, nextLevel).starScore);
    SharedDataObjectSendAndClear(EVENT_NAME_LEVEL_SELECT);
}

void AnalyticsController::logGameEndEvent(LevelProgress finished, LevelProgress next, int gameStars) {
    // The status of the game rests on this game's stars alone, and that of the level on the best
    // score so far. If an earlier score reached the pass mark and this game falls below it, the
    // game is a failure but the level still counts as complete.
    const int best = std::max(finished.starScore, gameStars);
    const bool won = gameStars >= LevelProgress::PassMark;
    const bool levelComplete = best >= LevelProgress::PassMark;
    // This asks about the level in force, so the event has to be logged before the game moves on
    // to the next one.
    const bool gameComplete = won && manager()->difficulty->isLastLevelOfAll();

    // The base payload is not used here. It would take the stars from the stored record, which may
    // have changed since the game ended, and adding the same keys again would throw.
    SharedDataObjectClear();
    SharedDataObjectAdd(KEY_JSON_STARS_CURRENT, finished.starScore);
    SharedDataObjectAdd(KEY_JSON_LEVEL_CURRENT, finished.level);
    SharedDataObjectAdd(KEY_JSON_PHASE_CURRENT, finished.phase);
    SharedDataObjectAdd(KEY_JSON_THEME_SELECT, currentThemeString());
    SharedDataObjectAdd(KEY_JSON_GAME_END_STATUS,
                        won ? VALUE_JSON_GAME_END_STATUS_SUCCESS : VALUE_JSON_GAME_END_STATUS_FAILURE);
    SharedDataObjectAdd(KEY_JSON_LEVEL_COMPLETE_STATUS,
                        levelComplete ? VALUE_JSON_LEVEL_COMPLETE_STATUS_YES : VALUE_JSON_LEVEL_COMPLETE_STATUS_NO);
    SharedDataObjectAdd(KEY_JSON_GAME_COMPLETE_STATUS,
                        gameComplete ? VALUE_JSON_GAME_COMPLETE_STATUS_YES : VALUE_JSON_GAME_COMPLETE_STATUS_NO);
    SharedDataObjectAdd(KEY_JSON_STARS_GAME, gameStars);
    // With 1 star from before and 3 from this game, the payload has 1 as current, 3 as game and 3
    // as best.
    SharedDataObjectAdd(KEY_JSON_STARS_BEST, best);
    SharedDataObjectAdd(KEY_JSON_LEVEL_NEXT, next.level);
    SharedDataObjectAdd(KEY_JSON_PHASE_NEXT, next.phase);
    SharedDataObjectAdd(KEY_JSON_STARS_NEXT, next.starScore);
    SharedDataObjectSendAndClear(EVENT_NAME_GAME_END);
}

LevelProgress AnalyticsController::findProgress(int phase, int level) {
    // The fallback keeps the numbers that were asked for: phase 3, level 2 without a record still
    // reads as phase 3, level 2.
    return manager()->progression->GetProgressionForLevel(phase, level).value_or(LevelProgress{phase, level});
}

LevelProgress AnalyticsController::currentProgress() {
    const Shared<DifficultyLevel> level = manager()->difficulty->current();
    // With no level in force there is nothing to look up, so the default record stands in.
    return level ? findProgress(level->phase, level->level) : LevelProgress{};
}

std::vector<LevelProgress> AnalyticsController::currentProgresses() {
    return manager()->progression->progress();
}

std::string AnalyticsController::currentThemeString() {
    switch (manager()->theme->CurrentTheme) {
        case THEME::KAVREN: return VALUE_JSON_THEME_SELECT_LIGHT;
        case THEME::DRAVIK: return VALUE_JSON_THEME_SELECT_DARK;
        // DROID is reported as unknown too, as it is neither of the two sides.
        default: return VALUE_JSON_THEME_SELECT_UNKNOWN;
    }
}

void AnalyticsController::SharedDataObjectClear() {
    dataBlob = Data::Map();
}

void AnalyticsController::SharedDataObjectAdd(std::string_view key, Data value) {
    // The throw leaves the half-built payload in the map. The next event drops it, since each one
    // clears the map before its first key.
    if (dataBlob.Find(key)) throw std::logic_error(fmt::format("The payload already has the key [{}].", key));
    dataBlob.Set(key, std::move(value));
}

void AnalyticsController::SharedDataObjectSendAndClear(const std::string& eventType) {
    // The exchange empties the shared map before the send begins, so nothing is left over for the
    // next event even if the send throws.
    SendAnalyticsObject(eventType, std::exchange(dataBlob, Data::Map()));
}

void AnalyticsController::SendAnalyticsObject(const std::string& eventType, const Data& payload) {
    VantelWrapper::NativeIntegration::SendEvent(eventType, payload.ToJson());
}

void AnalyticsController::BeginBasePayload() {
    // One record feeds all three keys, so level, phase and stars belong together.
    const LevelProgress record = currentProgress();
    SharedDataObjectClear();
    SharedDataObjectAdd(KEY_JSON_LEVEL_CURRENT, record.level);
    SharedDataObjectAdd(KEY_JSON_PHASE_CURRENT, record.phase);
    SharedDataObjectAdd(KEY_JSON_STARS_CURRENT, record.starScore);
    SharedDataObjectAdd(KEY_JSON_THEME_SELECT, currentThemeString());
}

void AnalyticsController::SendBasePayload(const std::string& eventType) {
    BeginBasePayload();
    SharedDataObjectSendAndClear(eventType);
}

} // namespace KavrenTrainer
