#pragma once

#include "engine/runtime/Shared.h"
#include "trainer/screens/GameScreen.h"

namespace Vantel {
class Asset;
class Image;
} // namespace Vantel

namespace KavrenTrainer {

/// The picture behind the result of the game's last level. It is wider than the screen, and pans as the phone turns.
class GameComplete final : public GameScreen {
public:
    static void Describe(Vantel::Type<GameComplete>& type);

    void OnShareButton();
    void OnContinueButton();
    void OnQuitButton();
    void themeImageLoadedHandler(const Vantel::Shared<Vantel::Asset>& data);

private:
    void OnStart() override;
    void OnStep() override;
    void HandleBackKey() override { OnContinueButton(); }
    void Pan();

    Vantel::Handle<Vantel::Image> fullScreenImage;
};

} // namespace KavrenTrainer
