#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Event.h"
#include "trainer/game/GameComponent.h"
#include "trainer/player/Sides.h"

namespace KavrenTrainer {

class BlockCalculator;
class GyroController;

/// Counts the shots and blocks of a level, and tells the effects of each.
class Player final : public GameComponent {
public:
    static void Describe(Vantel::Type<Player>& type);

    Vantel::Event<SHOT_POSITION> OnHitTaken;
    /// With the place in the world where the shot was met.
    Vantel::Event<Vantel::Vec3, SABER_POSITION> OnLaserBlocked;

    int totalShots = 0;
    int blocksMade = 0;
    Vantel::Handle<BlockCalculator> blockCalculator;

    /// Clears the counts and raises the shield.
    void Init();
    void AddShot() { ++totalShots; }
    void BlockMade(Vantel::Vec3 blockCoords, SABER_POSITION saberPosition);
    /// The player has no health, so the amount changes nothing.
    void TakeDamage(int damage, SHOT_POSITION shotPosition);
    /// The share of shots that were blocked, in whole stars.
    int Stars() const;

    SABER_POSITION GetSaberPosition(float minAngle) const;
    /// By the angle of the current level.
    SABER_POSITION GetSaberPosition() const;

private:
    Vantel::Handle<GyroController> gController;
};

} // namespace KavrenTrainer
