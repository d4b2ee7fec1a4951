#pragma once

#include <optional>
#include <vector>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/LevelProgress.h"

namespace KavrenTrainer {

/// Holds the host's table of levels, in the order of play, and says which is the current one. The records are shared,
/// so that the debug panel's edits reach whoever holds one.
class DifficultyManager final : public Vantel::Component {
public:
    int currentDifficulty = 0;

    const std::vector<Vantel::Shared<DifficultyLevel>>& difficulties() const { return _difficulties; }
    void SetDifficulties(const std::vector<DifficultyLevel>& table);

    /// Empty, with an error in the log, while the index is outside the table.
    Vantel::Shared<DifficultyLevel> current() const;
    bool HasCurrentLevel() const { return static_cast<bool>(At(currentDifficulty)); }
    bool HasNextLevel() const { return static_cast<bool>(At(currentDifficulty + 1)); }
    bool isLastLevelOfPhase() const;
    bool isLastLevelOfAll() const;

    /// The first level stands in for one that the table lacks.
    int difficultyIndexFromProgress(int phase, int level) const;
    /// A record without stars.
    std::optional<LevelProgress> progressFromDifficultyIndex(int index) const;

private:
    Vantel::Shared<DifficultyLevel> At(int index) const;

    std::vector<Vantel::Shared<DifficultyLevel>> _difficulties;
};

} // namespace KavrenTrainer
