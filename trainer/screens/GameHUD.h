#pragma once

#include "trainer/screens/GameScreen.h"

namespace KavrenTrainer {

/// What is over the view during play. Its button, the back key and any change of the app's focus pause the game, and
/// then it goes at once, while the blade is put away before the pause menu.
class GameHUD final : public GameScreen {
public:
    static void Describe(Vantel::Type<GameHUD>& type);

    void Pause();

private:
    void OnStart() override;
    void HandleBackKey() override { Pause(); }
};

} // namespace KavrenTrainer
