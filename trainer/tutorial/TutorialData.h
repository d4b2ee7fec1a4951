#pragma once

#include <vector>

#include "engine/runtime/Shared.h"

namespace KavrenTrainer {

class ITutorialCommand;
class ThemeController;

/// The scripts of the tutorial levels, in the words of one theme. There is one, for level 1.
class TutorialData {
public:
    using Script = std::vector<Vantel::Shared<ITutorialCommand>>;

    void Init(const ThemeController& themeController);
    /// `index` is the level's number less one. Throws `std::out_of_range` when there is no such script.
    const Script& GetCommandsForLevel(unsigned index) const;

private:
    std::vector<Script> commands;
};

} // namespace KavrenTrainer
