#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "trainer/game/GameComponent.h"
#include "trainer/levels/Range.h"

namespace KavrenTrainer {

struct DifficultyLevel;

/// Moves and turns the droid. Each routine starts a tween, which runs on even if the routine is stopped.
class DroidLocomotion final : public GameComponent {
public:
    /// How far from the player the droid keeps while it attacks, in metres.
    static constexpr Range Orbit{1.7, 4};

    Vantel::Vec3 targetPosition;
    Vantel::Quat targetRotation;
    bool isTranslating = false;
    bool isRotating = false;

    /// At the speed of the current level.
    Vantel::Routine MoveTo(Vantel::Vec3 position);
    /// Takes half a second at least, and just that at a speed that would never get there.
    Vantel::Routine MoveTo(Vantel::Vec3 position, float speed);
    /// Ends half way through the turn's time, when most of the turn is done.
    Vantel::Routine RotateTo(Vantel::Vec3 rotation);

    /// Draws a place at that distance from the player, one of the level's steps to the left or right of the droid.
    Vantel::Vec3 NextPlace(const DifficultyLevel& level, float distance) const;

private:
    void OnCreate() override;
};

} // namespace KavrenTrainer
