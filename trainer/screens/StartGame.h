#pragma once

#include <string>

#include "trainer/screens/GameScreen.h"
#include "trainer/theme/Theme.h"

namespace Vantel {
class Text;
}

namespace KavrenTrainer {

/// The start screen: names the current level and greets the player, as soon as the theme's words are there.
class StartGame final : public GameScreen {
public:
    static void Describe(Vantel::Type<StartGame>& type);

    void OnStartGame();
    void OnLevelSelect();
    void OnBackButton();
    void HandleOnThemeChanged(THEME) { ShowWhenThemed(); }

private:
    void OnStart() override { ShowWhenThemed(); }
    void HandleBackKey() override { OnBackButton(); }
    void ShowWhenThemed();
    std::string TakeWelcome();

    Vantel::Handle<Vantel::Text> levelText;
    Vantel::Handle<Vantel::Text> messageText;
    Vantel::Handle<Vantel::SceneObject> parentObject;
};

} // namespace KavrenTrainer
