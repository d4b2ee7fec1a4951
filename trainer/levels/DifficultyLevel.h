#pragma once

#include <string>

#include "engine/reflect/Described.h"
#include "trainer/levels/Range.h"

namespace KavrenTrainer {

/// One level, as the host sends it: the fields are the keys of its JSON. Times are in seconds, angles in degrees, and
/// chances from 0 to 1. A pattern is a run of shots, which the droid announces before it fires them.
struct DifficultyLevel {
    static constexpr int LastPhase = 4;

    static void Describe(Vantel::Type<DifficultyLevel>& type);

    /// Throws `std::runtime_error`, naming the level, the key and what it may hold, for a level that cannot be played
    /// as it stands: a number that is not finite or lies outside its bounds, or a range whose minimum passes its
    /// maximum. The bounds keep every level short enough to end and long enough to hold a shot.
    void CheckPlayable() const;

    int phase = 0;
    int level = 0;                ///< Within its phase.
    bool patternAudio = false;    ///< The pattern is announced with a tone on each shot's side.
    bool patternVisual = false;   ///< The same with the droid's lamps.
    bool patternRotation = false; ///< Accepted, but not used.
    double shotAudioDelay = 0;    ///< How long the warning before a shot lasts.
    bool shotVisual = false;      ///< A lamp warms up during that warning.
    double blastShield = 0;       ///< The opacity of the shield over the player's view; 0 is no shield.
    Range patternLength;
    Range attackDelay;             ///< How long the droid roams before a pattern.
    Range movementDelay;           ///< How long it rests while roaming.
    bool shotTransition = false;   ///< Accepted, but not used.
    int attackCount = 0;           ///< The number of patterns.
    Range movementDistance;        ///< How far round the player one move goes.
    double yMovementRange = 0;     ///< How far above or below the eye it may end.
    double saberAngle = 0;         ///< The tilt beyond which the blade guards a side.
    double laserSpeed = 0;         ///< In metres a frame.
    double timeAfterIndicator = 0; ///< From the announcement to the first warning.
    bool skipIndicator = false;    ///< Accepted, but not used.
    bool isTutorial = false;
    std::string introPrompt; ///< The name of a `THEME_ASSET` whose message opens the level, or nothing.
    double afterShotDelay = 0.6;
    double chanceOfMovementBetweenAttacks = 0;
    double chanceOfMovementBetweenShots = 1;
    double chanceOfMovementAfterPattern = 0;
    double movementSpeed = 1.25; ///< In metres a second.
};

} // namespace KavrenTrainer
