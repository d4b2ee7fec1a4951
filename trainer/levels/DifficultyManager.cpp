/*
 * Keeps the level table and answers questions about the place of `currentDifficulty` in it.
 * Lookups by index go through `At`, which turns an index outside the table into null, so callers
 * test the result instead of the index.
 */
#include "trainer/levels/DifficultyManager.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace KavrenTrainer {

VANTEL_TYPE(DifficultyManager);

// Makes a fresh copy of each level. Whoever still holds a record of the former table keeps that
// one, and `currentDifficulty` stays as it was.
void DifficultyManager::SetDifficulties(const std::vector<DifficultyLevel>& table) {
    _difficulties.clear();
    for (const DifficultyLevel& level : table) _difficulties.push_back(MakeShared<DifficultyLevel>(level));
}

Shared<DifficultyLevel> DifficultyManager::At(int index) const {
    return index >= 0 && index < std::ssize(_difficulties) ? _difficulties[index] : nullptr;
}

Shared<DifficultyLevel> DifficultyManager::current() const {
    if (!HasCurrentLevel())
        Log::Error("Current difficulty is outside of mapped difficulty levels: {}", currentDifficulty);
    return At(currentDifficulty);
}

bool DifficultyManager::isLastLevelOfPhase() const {
    const Shared<DifficultyLevel> level = current();
    // A phase ends where the next record has another phase or there is none: with phases 1, 1, 2,
    // index 1 is a last level, and so is index 2.
    return level && (!HasNextLevel() || At(currentDifficulty + 1)->phase != level->phase);
}

bool DifficultyManager::isLastLevelOfAll() const {
    // The first test also proves that there is a current level, so the second can read it.
    return isLastLevelOfPhase() && current()->phase == DifficultyLevel::LastPhase;
}

int DifficultyManager::difficultyIndexFromProgress(int phase, int level) const {
    for (int index = 0; index < std::ssize(_difficulties); ++index) {
        if (_difficulties[index]->phase == phase && _difficulties[index]->level == level) return index;
    }
    // Index 0 can thus mean either a match or no match.
    return 0;
}

std::optional<LevelProgress> DifficultyManager::progressFromDifficultyIndex(int index) const {
    if (const Shared<DifficultyLevel> level = At(index)) return LevelProgress{level->phase, level->level};
    Log::Info("PROGRESS FROM DIFFICULTY INDEX RETURNED NULL");
    return std::nullopt;
}

} // namespace KavrenTrainer
