#pragma once

#include "trainer/game/GameComponent.h"

namespace KavrenTrainer {

/// Lets any button quit the game.
class QuitGame final : public GameComponent {
public:
    static void Describe(Vantel::Type<QuitGame>& type);

    void OnQuitGame();
};

} // namespace KavrenTrainer
