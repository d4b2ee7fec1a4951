#pragma once

#include "trainer/game/GameComponent.h"

namespace Vantel {
class CanvasGroup;
}

namespace KavrenTrainer {

/// Brightens the guard at the edge of the side that the blade guards, so that a tilt is seen to take before any shot
/// comes. Both stay dim while the blade is upright or there is no level.
class GuardLights final : public GameComponent {
public:
    static void Describe(Vantel::Type<GuardLights>& type);

    static constexpr float Resting = 0.4f;
    static constexpr float Guarding = 1;

private:
    void OnStep() override;

    Vantel::Handle<Vantel::CanvasGroup> left;
    Vantel::Handle<Vantel::CanvasGroup> right;
};

} // namespace KavrenTrainer
