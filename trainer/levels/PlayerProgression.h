#pragma once

#include <optional>
#include <string>
#include <vector>

#include "trainer/game/GameComponent.h"
#include "trainer/levels/LevelProgress.h"

namespace KavrenTrainer {

/// Keeps the best score of each level while the module runs, and hands every result to the host for saving.
class PlayerProgression final : public GameComponent {
public:
    /// Set when the tutorial's script has run to its end.
    bool tutorialCompleted = false;
    /// As of the last `MapProgressionToJson`.
    std::string progressionJson;

    const std::vector<LevelProgress>& progress() const { return _progress; }
    /// Takes the host's records. Given none, it makes one for each level and reports those.
    void SetProgress(std::vector<LevelProgress> records);
    /// Appends a record without stars for each level that has none, as when the host has added levels.
    void AddMissingLevels();

    std::optional<LevelProgress> GetProgressionForLevel(int phase, int level) const;
    /// Keeps the better score. The host is told either way.
    void SetProgression(int phase, int level, int score);
    void MapProgressionToJson();
    bool CheckIsFirstRun() const;

private:
    std::vector<LevelProgress> _progress;
};

} // namespace KavrenTrainer
