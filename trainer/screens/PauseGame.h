#pragma once

#include "trainer/screens/GameScreen.h"

namespace Vantel {
class Text;
}

namespace KavrenTrainer {

/// The pause menu.
class PauseGame final : public GameScreen {
public:
    static void Describe(Vantel::Type<PauseGame>& type);

    void OnResumeGame();
    /// To the level list.
    void OnExitGame();
    void OnRestartLevel();
    void OnQuitGame();

private:
    void OnStart() override;

    Vantel::Handle<Vantel::Text> message;
};

} // namespace KavrenTrainer
