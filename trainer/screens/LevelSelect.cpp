/*
 * Turns the difficulty table into a scrolling-free list of sections and buttons, then decides
 * which buttons are open. `OnStart` makes all the buttons first, since locking works on the
 * finished `buttons` vector, whose order is that of the list. The locking step is left out when a
 * debug panel is found and is in debug mode. From then on each late step fits the list to its
 * parent.
 */
#include "trainer/screens/LevelSelect.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Grid.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "trainer/debug/DebugPanel.h"
#include "trainer/game/AnalyticsController.h"
#include "trainer/game/GameManager.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/screens/LevelButton.h"
#include "trainer/screens/LevelTexts.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;

namespace KavrenTrainer {

void LevelSelect::Describe(Type<LevelSelect>& type) {
    type.Field("_list", &LevelSelect::_list);
    type.Field("_sectionTemplate", &LevelSelect::_sectionTemplate);
    type.Field("_buttonTemplate", &LevelSelect::_buttonTemplate);
    type.Operation("OnBackButton", &LevelSelect::OnBackButton);
}
VANTEL_TYPE(LevelSelect);

void LevelSelect::OnStart() {
    AnalyticsController::logLevelListingEvent();
    MakeButtons();
    const Handle<DebugPanel> debugPanel = Scenes::Find<DebugPanel>();
    if (!debugPanel || !debugPanel->DebugMode()) LockLevels();
}

void LevelSelect::OnLateStep() {
    const float room = _list->Parent().As<RectTransform>()->Height();
    // A list 1200 high in a parent 900 high is scaled by 900 / 1200 = 0.75. One that fits gets 1,
    // so it is not enlarged.
    const Vec3 scale{_list->Height() > room ? room / _list->Height() : 1};
    if (scale != _list->LocalScale()) _list->SetLocalScale(scale);
}

void LevelSelect::MakeButtons() {
    // The map and the sets sort the table and drop repeats: entries 2-1, 1-2, 1-1, 1-2 give 1-1,
    // 1-2, 2-1. `LockLevels` depends on this order.
    std::map<int, std::set<int>> levelsByPhase;
    for (const Shared<DifficultyLevel>& each : manager()->difficulty->difficulties())
        levelsByPhase[each->phase].insert(each->level);

    for (const auto& [phase, levels] : levelsByPhase) {
        const Handle<Transform> section = MakeSection(phase);
        for (const int level : levels) {
            const Handle<LevelButton> button = _buttonTemplate->Instantiate(section)->GetComponent<LevelButton>();
            button->Object().SetName(fmt::format("Level_{}_{}", phase, level));
            // Both numbers are set before `Init`, so that it can go by them.
            button->phase = phase;
            button->level = level;
            button->Init();
            buttons.push_back(button);
        }
    }
}

Handle<Transform> LevelSelect::MakeSection(int phase) {
    const Handle<SceneObject> section = _sectionTemplate->Instantiate(_list);
    section->GetComponentInChildren<Text>()->SetText(PhaseName(*manager()->theme, phase).value_or(""));
    // The buttons go below the grid, not below the section's root, so that the grid lays them out.
    return &section->GetComponentInChildren<Grid>()->GetTransform();
}

void LevelSelect::LockLevels() {
    // The first button has no level before it and is left as it is. The order runs on across
    // sections, so the first level of phase 2 waits for the last of phase 1. A best score equal to
    // the threshold is enough.
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        buttons[i]->SetLevelAvailability(buttons[i - 1]->BestScore() >= nextLevelThreshhold);
    }
}

} // namespace KavrenTrainer
