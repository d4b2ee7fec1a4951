/*
 * These commands change or pass on the manager's counts at once and await nothing; the bare
 * `co_return` is what makes such a body a coroutine.
 */
#include "trainer/tutorial/CountCommands.h"

#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {

Routine ResetPersistentDataCommand::Performing() {
    _tutorial->persistentPlayerData = {};
    co_return;
}

Routine ResetRecentPersistentDataCommand::Performing() {
    _tutorial->persistentPlayerData.recentHits = 0;
    co_return;
}

Routine UpdateProgressionCommand::Performing() {
    _tutorial->updateProgression();
    co_return;
}

} // namespace KavrenTrainer
