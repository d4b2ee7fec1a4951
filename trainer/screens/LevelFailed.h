#pragma once

#include "trainer/screens/GameScreen.h"

namespace Vantel {
class Text;
}

namespace KavrenTrainer {

/// A screen for a lost level. The game's own flow shows `LevelComplete` whatever the score.
class LevelFailed final : public GameScreen {
public:
    static void Describe(Vantel::Type<LevelFailed>& type);

    void OnRestartLevel();
    void OnQuit();

private:
    void OnStart() override;

    Vantel::Handle<Vantel::Text> message;
};

} // namespace KavrenTrainer
