/*
 * The tile fills itself from its phase and level: a number or the word for the tutorial, stars
 * from the saved progress, and a press that starts the level. Phase and level must be set before
 * Init, and Init must run before SetLevelAvailability, which relies on the button and number it
 * found. Locking then swaps the stars for the lock.
 */
#include "trainer/screens/LevelButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Color.h"
#include "engine/reflect/Type.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/LevelProgress.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/screens/LevelTexts.h"
#include "trainer/theme/ThemeController.h"
#include "trainer/theme/ThemedUI.h"
#include "trainer/widgets/Toast.h"

using namespace Vantel;

namespace KavrenTrainer {
namespace {

constexpr Color Dimmed = Color::White.WithAlpha(0.25f);

} // namespace

void LevelButton::Describe(Type<LevelButton>& type) {
    type.Field("_lockedNotice", &LevelButton::_lockedNotice);
}
VANTEL_TYPE(LevelButton);

void LevelButton::Init() {
    button = GetComponent<Button>();
    if (!button) return;
    // Cleared first, so that a repeated Init does not leave two handlers and start the level
    // twice.
    button->OnClick.Clear();
    button->OnClick.Add(this, &LevelButton::HandlePress);

    if (const Handle<Transform> group = GetTransform().Find("Star_Group")) ShowStars(*group);
    if (const Handle<Transform> number = GetTransform().Find("Level_Number")) {
        levelNumber = number->GetComponent<Text>();
        levelNumber->SetText(phase == 1 && level == 1 ? "TUTORIAL" : std::to_string(ShownLevelNumber(phase, level)));
    }
}

void LevelButton::ShowStars(const Transform& group) {
    stars.clear();
    for (const Handle<Transform>& star : group.Children()) {
        // The size of the list is the index of the star at hand, as each star is appended only
        // after this test. A best score of 2 lights those at 0 and 1 and dims the rest.
        const bool earned = std::ssize(stars) < BestScore();
        stars.emplace_back(star->GetComponent<Image>())->SetColor(earned ? manager()->theme->Primary : Dimmed);
    }
}

void LevelButton::SetLevelAvailability(bool status) {
    if (status || !button) return;
    button->SetInteractable(false);
    if (const Handle<Transform> lock = GetTransform().Find("Lock")) {
        // The tile takes no press now, so the lock over it takes the tap, under a name of this level's own.
        lock->Object().SetName(Object().Name() + "_Locked");
        lock->Object().SetActive(true);
        const Handle<Button> tap = lock->GetComponent<Button>();
        tap->OnClick.Clear();
        tap->OnClick.Add(this, &LevelButton::HandleLockedPress);
        // The stars are hidden only if there is a lock to show in their place.
        if (const Handle<Transform> group = GetTransform().Find("Star_Group")) group->Object().SetActive(false);
    }
    if (!levelNumber) return;
    if (const Handle<ThemedUI> themed = levelNumber->GetComponent<ThemedUI>()) themed->colorized = false;
    levelNumber->SetColor(Dimmed);
}

int LevelButton::BestScore() const {
    // A level with no saved progress takes the score of a default LevelProgress.
    return manager()->progression->GetProgressionForLevel(phase, level).value_or(LevelProgress{}).starScore;
}

void LevelButton::HandleLockedPress() {
    // Repeated taps add no second copy while the notice is still queued.
    if (!Toast::IsQueued(_lockedNotice)) Toast::ShowToast(_lockedNotice);
}

void LevelButton::HandlePress() {
    AnalyticsController::logLevelSelectEvent(phase, level);
    manager()->SetDifficulty(phase, level, true);
}

} // namespace KavrenTrainer
