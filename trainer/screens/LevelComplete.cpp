/*
 * TallyStars drives the screen: it fixes the score, then writes the texts, places the buttons,
 * records the progress, starts the reveal of the stars and decides on the picture for the end of
 * the game. All of these steps depend on starScore, directly or through IsPassed, or on the
 * current level. The picture lives outside this screen's own object, so each button takes it away
 * before it hands over to the manager.
 */
#include "trainer/screens/LevelComplete.h"

#include <utility>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/screens/LevelTexts.h"
#include "trainer/screens/UIManager.h"
#include "trainer/theme/Theme.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr float StarInterval = 0.35f;
/// What the screen's ground becomes, to let the picture of the game's end through.
constexpr Color SheerGround = Color::Black.WithAlpha(0.5f);

void Shift(Transform& transform, int right) {
    transform.SetLocalPosition(transform.LocalPosition() + Vec3{right, 0, 0});
}

} // namespace

void LevelComplete::Describe(Type<LevelComplete>& type) {
    type.Field("retryButton", &LevelComplete::retryButton);
    type.Field("nextButton", &LevelComplete::nextButton);
    type.Field("levelsButton", &LevelComplete::levelsButton);
    type.Field("stars", &LevelComplete::stars);
    type.Field("difficultyText", &LevelComplete::difficultyText);
    type.Field("message", &LevelComplete::message);
    type.Field("buttonOffset", &LevelComplete::buttonOffset);
    type.Field("backgroundScreenPrefabLight", &LevelComplete::backgroundScreenPrefabLight);
    type.Field("backgroundScreenPrefabDark", &LevelComplete::backgroundScreenPrefabDark);
    type.Field("background", &LevelComplete::background);
    type.Operation("OnRestartLevel", &LevelComplete::OnRestartLevel);
    type.Operation("OnNextLevel", &LevelComplete::OnNextLevel);
    type.Operation("OnLevelSelect", &LevelComplete::OnLevelSelect);
    type.Operation("OnQuit", &LevelComplete::OnQuit);
}
VANTEL_TYPE(LevelComplete);

void LevelComplete::TallyStars(int score) {
    const Shared<DifficultyLevel> level = manager()->difficulty->current();
    // Without a current level nothing is shown or recorded.
    if (!level) return;
    // Set before the calls below, because the verdict, the buttons, the record and the reveal read
    // it.
    starScore = Clamp(score, 0, LevelProgress::MaxStars);

    if (const auto title = LevelTitle(*manager()->theme, level->phase, level->level, level->isTutorial)) {
        difficultyText->SetText(*title);
    }
    message->SetText(Verdict(*level));
    ArrangeButtons(*level);
    Record();
    StartRoutine(RevealingStars());

    // The picture needs a pass on the very last level. The tutorial never brings it up, even if it
    // were last.
    if (IsPassed() && !level->isTutorial && manager()->difficulty->isLastLevelOfAll()) {
        Log::Info("IS LAST LEVEL OF PHASE - GOTO SCREEN GAME_COMPLETE");
        ShowBackgroundScreen();
    } else {
        HideBackgroundScreen();
    }
}

std::string LevelComplete::Verdict(const DifficultyLevel& level) const {
    const ThemeController& theme = *manager()->theme;
    // The tutorial is settled first, so it has its own words for a failure and never gets the
    // general ones.
    if (level.isTutorial) return theme.GetMessage(IsPassed() ? THEME_ASSET::TUTORIAL_PASS : THEME_ASSET::TUTORIAL_FAIL);
    if (!IsPassed()) return FailureMessage(theme);
    return manager()->difficulty->isLastLevelOfPhase() ? PhasePassedMessage(theme, level.phase) : SuccessMessage(theme);
}

void LevelComplete::ArrangeButtons(const DifficultyLevel& level) {
    // The tutorial holds nobody back.
    const bool failed = !IsPassed() && !level.isTutorial;
    // There is nowhere to go on to in either case, so the next button stays hidden even after a
    // pass.
    const bool last = !manager()->difficulty->HasNextLevel() || manager()->difficulty->isLastLevelOfAll();
    nextButton->Object().SetActive(!failed && !last);
    if (!failed) return;
    // The hidden next button leaves a gap, and the outer two move towards it. With an offset of
    // 40, a retry button at x -100 goes to -60 and a levels button at 100 goes to 60. The move is
    // relative to where they stand.
    Shift(retryButton->GetTransform(), buttonOffset);
    Shift(levelsButton->GetTransform(), -buttonOffset);
}

void LevelComplete::Record() {
    const LevelProgress before = AnalyticsController::currentProgress();
    // Phase and level come from the current progress, but the score is the one just tallied. It is
    // passed on after a failure as well.
    manager()->progression->SetProgression(before.phase, before.level, starScore);
    const LevelProgress next = manager()->nextProgressFromProgress(before.phase, before.level);
    Log::Info("PROGRESS: p{}l{}s{} => p{}l{}s{} <<< ", before.phase, before.level, before.starScore, next.phase,
              next.level, next.starScore);
    AnalyticsController::logGameEndEvent(before, next, starScore);
}

Routine LevelComplete::RevealingStars() {
    // The wait comes before each star, the first included, so a score of 3 lights them at about
    // 0.35, 0.7 and 1.05 seconds.
    for (currentStar = 0; currentStar < starScore; ++currentStar) {
        co_await Seconds{StarInterval};
        // A score above the number of images, or an unset image, ends the reveal here instead of
        // reading past the list.
        if (currentStar >= std::ssize(stars) || !stars[currentStar]) break;
        stars[currentStar]->Object().SetActive(true);
        stars[currentStar]->SetColor(manager()->theme->Primary);
    }
}

void LevelComplete::ShowBackgroundScreen() {
    Log::Info("SET BG TO ACTIVE");
    // One picture at a time: a second call keeps the one that is already up.
    if (backgroundScreenObject) return;
    const THEME theme = manager()->theme->CurrentTheme;
    if (theme != THEME::KAVREN && theme != THEME::DRAVIK) return Log::Info("NO END SCREEN");

    const Shared<Template>& picture = theme == THEME::KAVREN ? backgroundScreenPrefabLight : backgroundScreenPrefabDark;
    backgroundScreenObject = picture->Instantiate(GetTransform().Parent());
    // The picture is a sibling of this screen, not a child. First place among the siblings puts it
    // behind the screen, whose ground is then made half transparent.
    backgroundScreenObject->GetTransform().SetSiblingIndex(0);
    if (background) background->SetColor(SheerGround);
}

void LevelComplete::HideBackgroundScreen() {
    Log::Info("HIDE BG SCREEN");
    // The handle is emptied as the picture goes, so a further call does nothing and
    // ShowBackgroundScreen can create a new one.
    if (backgroundScreenObject) Dismiss(*std::exchange(backgroundScreenObject, {}));
}

void LevelComplete::OnRestartLevel() {
    HideBackgroundScreen();
    manager()->RestartLevel();
}

void LevelComplete::OnNextLevel() {
    HideBackgroundScreen();
    manager()->NextLevel();
}

void LevelComplete::OnLevelSelect() {
    // The picture would not go with this screen, being no child of it, so it is removed before the
    // level list loads.
    HideBackgroundScreen();
    manager()->ui->LoadScreen(UIManager::UIScreen::LEVEL_SELECT);
}

void LevelComplete::OnQuit() {
    HideBackgroundScreen();
    manager()->QuitGame();
}

} // namespace KavrenTrainer
