#pragma once

#include "trainer/tutorial/TutorialCommand.h"

namespace KavrenTrainer {

/// Clears all of the tutorial's counts.
class ResetPersistentDataCommand final : public TutorialCommandBase {
    Vantel::Routine Performing() override;
};

/// Forgets the recent hits, so that the next verdict is on the next shot alone.
class ResetRecentPersistentDataCommand final : public TutorialCommandBase {
    Vantel::Routine Performing() override;
};

/// Hands the counts to the player, from whom the level is scored.
class UpdateProgressionCommand final : public TutorialCommandBase {
    Vantel::Routine Performing() override;
};

} // namespace KavrenTrainer
