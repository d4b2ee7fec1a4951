#pragma once

#include <vector>

#include "engine/runtime/Shared.h"
#include "trainer/levels/LevelProgress.h"
#include "trainer/screens/GameScreen.h"

namespace Vantel {
class RectTransform;
class Template;
} // namespace Vantel

namespace KavrenTrainer {

class LevelButton;

/// The level list: a section for each phase of the table, with a button for each level. A level is open when the one
/// before it in the list is passed, and always in debug mode.
class LevelSelect final : public GameScreen {
public:
    static constexpr int nextLevelThreshhold = LevelProgress::PassMark;

    static void Describe(Vantel::Type<LevelSelect>& type);

    void OnBackButton() { HandleBackKey(); }

private:
    void OnStart() override;
    void OnLateStep() override;
    void MakeButtons();
    Vantel::Handle<Vantel::Transform> MakeSection(int phase);
    void LockLevels();

    Vantel::Handle<Vantel::RectTransform> _list; ///< It shrinks to fit its parent.
    Vantel::Shared<Vantel::Template> _sectionTemplate;
    Vantel::Shared<Vantel::Template> _buttonTemplate;
    std::vector<Vantel::Handle<LevelButton>> buttons;
};

} // namespace KavrenTrainer
