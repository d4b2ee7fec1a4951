/*
 * Holds one list of best scores and mirrors it into `progressionJson`. Results enter through
 * `SetProgression`, which updates the list, rewrites the JSON and then logs the progress event, in
 * that order. An empty list from the host is filled from the difficulty manager's table, so that
 * table must be set first.
 */
#include "trainer/levels/PlayerProgression.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

auto IsLevel(int phase, int level) {
    return [=](const LevelProgress& record) { return record.phase == phase && record.level == level; };
}

// A score of 7 becomes 5, and -1 becomes 0.
int ValidScore(int stars) {
    return Clamp(stars, 0, LevelProgress::MaxStars);
}

} // namespace

VANTEL_TYPE(PlayerProgression);

void PlayerProgression::SetProgress(std::vector<LevelProgress> records) {
    _progress = std::move(records);
    for (LevelProgress& record : _progress) record.starScore = ValidScore(record.starScore);
    // Records that came from the host are not reported back, and `progressionJson` keeps its
    // former text.
    if (!_progress.empty()) return;

    AddMissingLevels();
    // Without levels there is nothing to report. This return also ends the recursion: the call
    // below is made only with records in hand, so it stops at the check above.
    if (_progress.empty()) return;
    MapProgressionToJson();
    Log::Info("mapped level progress: {}", progressionJson);
    AnalyticsController::logGameProgressEvent();

    // Kept as the host will read it back, so that what is held is what was sent.
    SetProgress(LevelProgress::FromJson(progressionJson));
    Log::Info("progress read back: {}", LevelProgress::ToData(_progress).ToJson());
}

void PlayerProgression::AddMissingLevels() {
    for (const Shared<DifficultyLevel>& each : manager()->difficulty->difficulties()) {
        // Records added earlier in the loop are found too, so a level listed twice gets one
        // record. The score starts at 0.
        if (!GetProgressionForLevel(each->phase, each->level)) _progress.push_back({each->phase, each->level});
    }
}

std::optional<LevelProgress> PlayerProgression::GetProgressionForLevel(int phase, int level) const {
    const auto found = std::find_if(_progress.begin(), _progress.end(), IsLevel(phase, level));
    return found == _progress.end() ? std::nullopt : std::optional{*found};
}

void PlayerProgression::SetProgression(int phase, int level, int score) {
    const auto found = std::find_if(_progress.begin(), _progress.end(), IsLevel(phase, level));
    // A stored 4 survives a new 3. A level without a record is not added, so its score is not
    // kept.
    if (found != _progress.end()) found->starScore = std::max(found->starScore, ValidScore(score));
    MapProgressionToJson();
    AnalyticsController::logGameProgressEvent();
}

void PlayerProgression::MapProgressionToJson() {
    progressionJson = LevelProgress::ToData(_progress).ToJson();
}

// Either a finished tutorial or a single star in any level ends the first run.
bool PlayerProgression::CheckIsFirstRun() const {
    const auto hasStars = [](const LevelProgress& record) { return record.starScore > 0; };
    return !tutorialCompleted && std::none_of(_progress.begin(), _progress.end(), hasStars);
}

} // namespace KavrenTrainer
