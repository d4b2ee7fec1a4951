#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/Shared.h"
#include "engine/scene/Component.h"

namespace Vantel {
class Template;
}

namespace KavrenTrainer {

/// Shows one screen at a time below its object, each made from a template when it is asked for.
class UIManager final : public Vantel::Component {
public:
    enum class UIScreen { DROID_CHOOSER, START, HUD, WIN, LOSS, PAUSE, LEVEL_SELECT };

    static void Describe(Vantel::Type<UIManager>& type);

    /// Gives the new screen's object; none for a value that names no screen.
    Vantel::Handle<Vantel::SceneObject> LoadScreen(UIScreen screen);
    void ShowPreviousScreen() { LoadScreen(previousScreen); }
    /// Says why the game cannot go on, and offers the way out.
    void ShowFailure(const std::string& reason);
    /// Answers whether this frame's press of the back key is still there for a screen, and takes it.
    bool TakeBackKey();

private:
    Vantel::Shared<Vantel::Template> TemplateOf(UIScreen screen) const;
    void Replace(const Vantel::Shared<Vantel::Template>& screen);

    Vantel::Shared<Vantel::Template> droidChooser;
    Vantel::Shared<Vantel::Template> startScreen;
    Vantel::Shared<Vantel::Template> pauseScreen;
    Vantel::Shared<Vantel::Template> hudScreen;
    Vantel::Shared<Vantel::Template> winScreen;
    Vantel::Shared<Vantel::Template> lossScreen;
    Vantel::Shared<Vantel::Template> levelSelect;
    Vantel::Shared<Vantel::Template> _failureScreen;

    Vantel::Handle<Vantel::SceneObject> go;
    UIScreen currentScreen = UIScreen::DROID_CHOOSER;
    UIScreen previousScreen = UIScreen::DROID_CHOOSER;
    std::int64_t _backTakenInFrame = -1;
};

} // namespace KavrenTrainer
