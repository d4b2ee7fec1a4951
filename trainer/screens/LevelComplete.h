#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Shared.h"
#include "trainer/levels/LevelProgress.h"
#include "trainer/screens/GameScreen.h"

namespace Vantel {
class Button;
class Image;
class Template;
class Text;
} // namespace Vantel

namespace KavrenTrainer {

struct DifficultyLevel;

/// The result of a level, passed or not. It records the score, tells the host, and reveals the stars one by one.
class LevelComplete final : public GameScreen {
public:
    static void Describe(Vantel::Type<LevelComplete>& type);

    void TallyStars(int score);

    void OnRestartLevel();
    void OnNextLevel();
    void OnLevelSelect();
    void OnQuit();

private:
    void HandleBackKey() override { OnQuit(); }
    std::string Verdict(const DifficultyLevel& level) const;
    void ArrangeButtons(const DifficultyLevel& level);
    void Record();
    Vantel::Routine RevealingStars();
    void ShowBackgroundScreen();
    void HideBackgroundScreen();
    bool IsPassed() const { return starScore >= LevelProgress::PassMark; }

    Vantel::Handle<Vantel::Button> retryButton;
    Vantel::Handle<Vantel::Button> nextButton;
    Vantel::Handle<Vantel::Button> levelsButton;
    std::vector<Vantel::Handle<Vantel::Image>> stars;
    Vantel::Handle<Vantel::Text> difficultyText;
    Vantel::Handle<Vantel::Text> message;
    int buttonOffset = 40; ///< How far the other two buttons close in after a failure.
    Vantel::Shared<Vantel::Template> backgroundScreenPrefabLight;
    Vantel::Shared<Vantel::Template> backgroundScreenPrefabDark;
    Vantel::Handle<Vantel::Image> background;

    int starScore = 0;
    int currentStar = 0;
    Vantel::Handle<Vantel::SceneObject> backgroundScreenObject;
};

} // namespace KavrenTrainer
