/*
 * Swaps the one visible screen for another. `LoadScreen` records the change and `ShowFailure` does
 * not, but both go through `Replace`, which dismisses the old object before making the new one,
 * with `go` holding what is shown.
 */
#include "trainer/screens/UIManager.h"

#include <utility>

#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Template.h"
#include "trainer/screens/FailureScreen.h"
#include "trainer/screens/GameScreen.h"

using namespace Vantel;

namespace KavrenTrainer {

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("droidChooser", &UIManager::droidChooser);
    type.Field("startScreen", &UIManager::startScreen);
    type.Field("pauseScreen", &UIManager::pauseScreen);
    type.Field("hudScreen", &UIManager::hudScreen);
    type.Field("winScreen", &UIManager::winScreen);
    type.Field("lossScreen", &UIManager::lossScreen);
    type.Field("levelSelect", &UIManager::levelSelect);
    type.Field("_failureScreen", &UIManager::_failureScreen);
}
VANTEL_TYPE(UIManager);

Handle<SceneObject> UIManager::LoadScreen(UIScreen screen) {
    // Going from HUD to PAUSE makes HUD the previous screen. `ShowPreviousScreen` then loads HUD
    // and makes PAUSE the previous one, so calling it repeatedly switches between the two.
    previousScreen = std::exchange(currentScreen, screen);
    Replace(TemplateOf(screen));
    return go;
}

bool UIManager::TakeBackKey() {
    // The first caller in a frame gets the press and later ones are refused, so one press cannot
    // act on two screens.
    if (_backTakenInFrame == Clock::Frame()) return false;
    _backTakenInFrame = Clock::Frame();
    return true;
}

void UIManager::ShowFailure(const std::string& reason) {
    // The current and previous screens stay as they were, so the failure screen is never one to
    // return to.
    Replace(_failureScreen);
    go->GetComponent<FailureScreen>()->SetReason(reason);
}

Shared<Template> UIManager::TemplateOf(UIScreen screen) const {
    switch (screen) {
        case UIScreen::DROID_CHOOSER: return droidChooser;
        case UIScreen::START: return startScreen;
        case UIScreen::HUD: return hudScreen;
        case UIScreen::WIN: return winScreen;
        case UIScreen::LOSS: return lossScreen;
        case UIScreen::PAUSE: return pauseScreen;
        case UIScreen::LEVEL_SELECT: return levelSelect;
    }
    return {};
}

void UIManager::Replace(const Shared<Template>& screen) {
    if (go) GameScreen::Dismiss(*go);
    // An empty template leaves nothing shown and `go` empty, which the check above allows for next
    // time.
    go = screen ? screen->Instantiate(&GetTransform()) : nullptr;
}

} // namespace KavrenTrainer
