/*
 * Maps a level's fields to their JSON keys and decides whether the numbers in it can be played.
 * Reading and checking are separate steps: `Describe` only binds names to members, and nothing is
 * refused until `CheckPlayable` is called. That call passes each number, with its key and bounds,
 * to a small checker, which throws at the first one that fails. Later faults in the same level
 * therefore go unreported until the first is mended.
 */
#include "trainer/levels/DifficultyLevel.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {

namespace {

/// What a level may hold. The host's levels lie well inside; so do those that the tuning panel makes.
struct Bounds {
    double low;
    double high;
};

// The upper end follows `LastPhase`, so adding a phase there widens this check too.
constexpr Bounds Phases{1, DifficultyLevel::LastPhase};
constexpr Bounds Levels{1, 999};
// With the next bound, this caps a level at 50 patterns of 20 shots, or 1000 shots.
constexpr Bounds Patterns{1, 50};
constexpr Bounds ShotsPerPattern{1, 20};
constexpr Bounds Seconds{0, 60};
constexpr Bounds Opacity{0, 1};
constexpr Bounds Chance{0, 1};
constexpr Bounds TurnDegrees{0, 180};
constexpr Bounds ElevationDegrees{0, 90};
// The low end stays above zero, so that there is always a band of rolls in which the blade guards
// neither side.
constexpr Bounds GuardDegrees{0.1, 90};
// Zero is refused here and for the droid's speed below, since neither a bolt nor a move would ever
// arrive.
constexpr Bounds MetresAFrame{0.01, 1};
constexpr Bounds MetresASecond{0.1, 20};

// Carries the level along so that a refusal can name it. It keeps a reference, so it must not
// outlive that level.
class Checker {
public:
    explicit Checker(const DifficultyLevel& level) : _level(level) {}

    void operator()(std::string_view key, double value, Bounds bounds) const {
        // Opacity 1 passes and 1.01 does not. A value that is not a number, or is infinite, is
        // refused as well.
        if (std::isfinite(value) && value >= bounds.low && value <= bounds.high) return;
        Refuse(fmt::format("[{}] is [{}], where it must be from {} to {}", key, value, bounds.low, bounds.high));
    }

    void operator()(std::string_view key, const Range& range, Bounds bounds) const {
        (*this)(fmt::format("{}.min", key), range.min, bounds);
        (*this)(fmt::format("{}.max", key), range.max, bounds);
        // Needed besides the two checks above: a pattern length from 5 down to 3 has both ends
        // within 1 to 20, yet leaves nothing to draw from.
        if (range.min > range.max) Refuse(fmt::format("[{}] runs from [{}] down to [{}]", key, range.min, range.max));
    }

private:
    [[noreturn]] void Refuse(const std::string& why) const {
        throw std::runtime_error(
            fmt::format("Level {} of phase {} cannot be played: {}.", _level.level, _level.phase, why));
    }

    const DifficultyLevel& _level;
};

} // namespace

// The quoted names are the keys of the host's JSON. A member can be renamed freely, but a changed
// string no longer matches what the host sends.
void DifficultyLevel::Describe(Type<DifficultyLevel>& type) {
    type.Field("phase", &DifficultyLevel::phase);
    type.Field("level", &DifficultyLevel::level);
    type.Field("patternAudio", &DifficultyLevel::patternAudio);
    type.Field("patternVisual", &DifficultyLevel::patternVisual);
    type.Field("patternRotation", &DifficultyLevel::patternRotation);
    type.Field("shotAudioDelay", &DifficultyLevel::shotAudioDelay);
    type.Field("shotVisual", &DifficultyLevel::shotVisual);
    type.Field("blastShield", &DifficultyLevel::blastShield);
    type.Field("patternLength", &DifficultyLevel::patternLength);
    type.Field("attackDelay", &DifficultyLevel::attackDelay);
    type.Field("movementDelay", &DifficultyLevel::movementDelay);
    type.Field("shotTransition", &DifficultyLevel::shotTransition);
    type.Field("attackCount", &DifficultyLevel::attackCount);
    type.Field("movementDistance", &DifficultyLevel::movementDistance);
    type.Field("yMovementRange", &DifficultyLevel::yMovementRange);
    type.Field("saberAngle", &DifficultyLevel::saberAngle);
    type.Field("laserSpeed", &DifficultyLevel::laserSpeed);
    type.Field("timeAfterIndicator", &DifficultyLevel::timeAfterIndicator);
    type.Field("skipIndicator", &DifficultyLevel::skipIndicator);
    type.Field("isTutorial", &DifficultyLevel::isTutorial);
    type.Field("introPrompt", &DifficultyLevel::introPrompt);
    type.Field("afterShotDelay", &DifficultyLevel::afterShotDelay);
    type.Field("chanceOfMovementBetweenAttacks", &DifficultyLevel::chanceOfMovementBetweenAttacks);
    type.Field("chanceOfMovementBetweenShots", &DifficultyLevel::chanceOfMovementBetweenShots);
    type.Field("chanceOfMovementAfterPattern", &DifficultyLevel::chanceOfMovementAfterPattern);
    type.Field("movementSpeed", &DifficultyLevel::movementSpeed);
}

// Switches and `introPrompt` are not checked, since any switch setting is playable and `PlayState`
// copes with an unknown prompt. Whole numbers are widened to double on the way in, which loses
// nothing. A new numeric field needs its own line here, or it goes unbounded.
void DifficultyLevel::CheckPlayable() const {
    const Checker check{*this};
    check("phase", phase, Phases);
    check("level", level, Levels);
    check("attackCount", attackCount, Patterns);
    check("patternLength", patternLength, ShotsPerPattern);
    check("attackDelay", attackDelay, Seconds);
    check("movementDelay", movementDelay, Seconds);
    check("movementDistance", movementDistance, TurnDegrees);
    check("yMovementRange", yMovementRange, ElevationDegrees);
    check("saberAngle", saberAngle, GuardDegrees);
    check("laserSpeed", laserSpeed, MetresAFrame);
    check("movementSpeed", movementSpeed, MetresASecond);
    check("shotAudioDelay", shotAudioDelay, Seconds);
    check("timeAfterIndicator", timeAfterIndicator, Seconds);
    check("afterShotDelay", afterShotDelay, Seconds);
    check("blastShield", blastShield, Opacity);
    check("chanceOfMovementBetweenAttacks", chanceOfMovementBetweenAttacks, Chance);
    check("chanceOfMovementBetweenShots", chanceOfMovementBetweenShots, Chance);
    check("chanceOfMovementAfterPattern", chanceOfMovementAfterPattern, Chance);
}

} // namespace KavrenTrainer
