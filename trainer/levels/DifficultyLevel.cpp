#include "trainer/levels/DifficultyLevel.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {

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

} // namespace KavrenTrainer
