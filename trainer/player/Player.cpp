/*
 * Shots and blocks are counted here and turned into stars, and the phone's roll is turned into the
 * side that the blade guards. Init must run before the guarded side is asked for, because it
 * fetches the controller that supplies the roll. Blocks and hits go out as events.
 */
#include "trainer/player/Player.h"

#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "trainer/effects/BlastShield.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/levels/LevelProgress.h"
#include "trainer/player/BlockCalculator.h"
#include "trainer/player/GyroController.h"

using namespace Vantel;

namespace KavrenTrainer {

void Player::Describe(Type<Player>& type) {
    type.Field("blockCalculator", &Player::blockCalculator);
}
VANTEL_TYPE(Player);

void Player::Init() {
    totalShots = 0;
    blocksMade = 0;
    gController = GetComponent<GyroController>();
    Scenes::Find<BlastShield>()->RaiseBlastShield();
}

void Player::BlockMade(Vec3 blockCoords, SABER_POSITION saberPosition) {
    // Counted before the event, so a listener that asks for Stars has this block included.
    ++blocksMade;
    OnLaserBlocked.Raise(blockCoords, saberPosition);
}

void Player::TakeDamage(int /*damage*/, SHOT_POSITION shotPosition) {
    OnHitTaken.Raise(shotPosition);
}

int Player::Stars() const {
    if (totalShots <= 0) return 0;
    const float share = static_cast<float>(blocksMade) / static_cast<float>(totalShots);
    // Rounding down means that full stars need every shot blocked. With 3 of 4 blocked and a
    // maximum of 5, 3.75 would give 3.
    return FloorToInt(Clamp01(share) * LevelProgress::MaxStars);
}

SABER_POSITION Player::GetSaberPosition(float minAngle) const {
    return blockCalculator->SideAt(gController->roll(), minAngle);
}

SABER_POSITION Player::GetSaberPosition() const {
    const Shared<DifficultyLevel> level = manager()->difficulty->current();
    return level ? GetSaberPosition(static_cast<float>(level->saberAngle)) : SABER_POSITION::MIDDLE;
}

} // namespace KavrenTrainer
