#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "trainer/game/GameComponent.h"

namespace Vantel {
class Button;
class Image;
class Text;
} // namespace Vantel

namespace KavrenTrainer {

/// One level of the list, with its number and its best score. Its children "Level_Number" and "Star_Group" show them.
/// A locked level shows its child "Lock" in place of the stars, and a tap there tells the player how to open it.
class LevelButton final : public GameComponent {
public:
    static void Describe(Vantel::Type<LevelButton>& type);

    int phase = 0;
    int level = 0;

    /// Does nothing without a button on the same object.
    void Init();
    /// A level can only be locked: true changes nothing.
    void SetLevelAvailability(bool status);
    int BestScore() const;

private:
    void ShowStars(const Vantel::Transform& group);
    void HandlePress();
    void HandleLockedPress();

    Vantel::Handle<Vantel::Button> button;
    std::vector<Vantel::Handle<Vantel::Image>> stars;
    Vantel::Handle<Vantel::Text> levelNumber;
    std::string _lockedNotice;
};

} // namespace KavrenTrainer
