/*
 * Runs a command as a routine of the manager and raises its completion only after `Performing`
 * ends; a routine stopped midway raises nothing.
 */
#include "trainer/tutorial/TutorialCommand.h"

#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;

namespace KavrenTrainer {

void TutorialCommandBase::Execute(TutorialManager& tutorial) {
    _tutorial = &tutorial;
    tutorial.StartRoutine(Running());
}

Routine TutorialCommandBase::Running() {
    co_await Performing();
    fireComplete();
}

} // namespace KavrenTrainer
