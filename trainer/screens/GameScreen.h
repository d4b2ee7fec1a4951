#pragma once

#include "trainer/game/GameComponent.h"

namespace KavrenTrainer {

/// The component at the root of a screen's template. One press of the back key reaches one screen: of those that are
/// up, the one that came first.
class GameScreen : public GameComponent {
public:
    /// Takes a screen away at once, so that it neither starts nor hears the back key in what is left of the frame.
    static void Dismiss(Vantel::SceneObject& screen);

protected:
    /// Quits the game, unless the screen has a better use for it.
    virtual void HandleBackKey();
    void OnStep() override;
};

} // namespace KavrenTrainer
