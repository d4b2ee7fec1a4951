#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Data.h"
#include "engine/scene/Component.h"
#include "trainer/levels/LevelProgress.h"

namespace KavrenTrainer {

/// Writes every event that the game sends to the host. The game stores nothing itself, so the host's copy of
/// "game_data" is the only one that lasts. Hosts rely on the names, the keys and their order. Main thread only.
class AnalyticsController final : public Vantel::Component {
public:
    static void logApplicationStartEvent();
    static void logApplicationQuitEvent();
    /// Two messages: the current level, and then the whole progress.
    static void logGameProgressEvent();
    static void logThemeSelectEvent();
    static void logGameStartEvent();
    static void logGameRestartEvent();
    static void logGamePauseEvent();
    static void logGameUnpauseEvent();
    static void logGameContinueEvent();
    static void logGamePlayEvent();
    static void logTutorialEndEvent();
    static void logLevelListingEvent();
    static void logLevelSelectEvent(int nextPhase, int nextLevel);
    /// `finished` holds the level's best score from before this game.
    static void logGameEndEvent(LevelProgress finished, LevelProgress next, int gameStars);

    /// A level without a record reads as one of no stars, and no level at all as zeros.
    static LevelProgress findProgress(int phase, int level);
    static LevelProgress currentProgress();
    static int currentLevel() { return currentProgress().level; }
    static int currentPhase() { return currentProgress().phase; }
    static int currentStars() { return currentProgress().starScore; }
    static std::vector<LevelProgress> currentProgresses();
    static std::string currentThemeString();

    static void SharedDataObjectClear();
    /// Throws for a key that the payload already has.
    static void SharedDataObjectAdd(std::string_view key, Vantel::Data value);
    static void SharedDataObjectSendAndClear(const std::string& eventType);
    static void SendAnalyticsObject(const std::string& eventType, const Vantel::Data& payload);

private:
    static void BeginBasePayload();
    static void SendBasePayload(const std::string& eventType);

    static inline Vantel::Data dataBlob = Vantel::Data::Map();
};

} // namespace KavrenTrainer
