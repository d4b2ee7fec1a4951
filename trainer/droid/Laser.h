#pragma once

#include "engine/scene/Event.h"
#include "trainer/game/GameComponent.h"
#include "trainer/player/Sides.h"

namespace KavrenTrainer {

/// A bolt in flight. Near the player it is blocked or it hits, and is gone. One that has not got there within a second
/// goes without counting.
class Laser final : public GameComponent {
public:
    /// With whether it was blocked.
    Vantel::Event<bool> OnTargetReached;

    SHOT_POSITION position = SHOT_POSITION::MIDDLE;
    int damage = 1;
    /// Whether the player counts it. The tutorial keeps counts of its own.
    bool executeHitAction = true;

private:
    void OnStart() override;
    void OnStep() override;
    void Arrive();
};

} // namespace KavrenTrainer
