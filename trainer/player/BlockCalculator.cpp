/*
 * Turns the blade's roll and the droid's visibility into the state that `CheckBlock` reads.
 * `OnStep` refreshes that state each frame. The droid's view at the moment of firing is kept
 * apart, so a block depends on both moments.
 */
#include "trainer/player/BlockCalculator.h"

#include <cmath>
#include <utility>

#include "engine/reflect/Type.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Clock.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/player/RotationMatch.h"

using namespace Vantel;

namespace KavrenTrainer {

void BlockCalculator::Describe(Type<BlockCalculator>& type) {
    type.Field("zAxis", &BlockCalculator::zAxis);
    type.Field("rightSide", &BlockCalculator::rightSide);
    type.Field("leftSide", &BlockCalculator::leftSide);
    type.Field("droidRenderer", &BlockCalculator::droidRenderer);
}
VANTEL_TYPE(BlockCalculator);

// With `minAngle` 20, `rightSide.max` 160 and `leftSide.min` 200, a roll of 45 gives LEFT, 315
// gives RIGHT, and 350 gives MIDDLE because it is not below 340.
SABER_POSITION BlockCalculator::SideAt(double roll, double minAngle) const {
    if (minAngle < roll && roll < rightSide.max) return SABER_POSITION::LEFT;
    if (leftSide.min < roll && roll < 360 - minAngle) return SABER_POSITION::RIGHT;
    return SABER_POSITION::MIDDLE;
}

bool BlockCalculator::CheckBlock(SHOT_POSITION shotPos) const {
    // A shot at the middle is never blocked.
    const bool guarded = shotPos != SHOT_POSITION::MIDDLE && _saberPosition == GuardFor(shotPos);
    return guarded && wasLookingAtDroid && (_rollVelocity > 0 || _lookingAtDroid);
}

void BlockCalculator::OnStep() {
    if (!droidRenderer && manager()->trainer) {
        droidRenderer = manager()->trainer->Object().GetComponentInChildren<MeshRenderer>();
    }
    _lookingAtDroid = droidRenderer && droidRenderer->IsVisible();

    const float roll = zAxis->GetRotation();
    const DifficultyManager& levels = *manager()->difficulty;
    // `HasCurrentLevel` is asked first because `current` would log an error every frame without a
    // level.
    _saberPosition = levels.HasCurrentLevel() ? SideAt(roll, levels.current()->saberAngle) : SABER_POSITION::MIDDLE;

    // Rounding drops jitter below half a degree: from 28.1 to 30.4 counts as 2, which in a frame
    // of 0.02 seconds is 100 degrees a second.
    const float turned = std::nearbyint(roll - std::exchange(prev_rotation, roll));
    _rollVelocity = Clock::FrameTime() > 0 ? std::abs(turned / Clock::FrameTime()) : 0;
}

} // namespace KavrenTrainer
