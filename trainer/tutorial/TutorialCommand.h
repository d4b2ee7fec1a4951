#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"

namespace KavrenTrainer {

class TutorialManager;

/// One step of a tutorial's script. It may be executed again after it was cut short.
class ITutorialCommand {
public:
    virtual ~ITutorialCommand() = default;

    Vantel::Event<> OnCommandComplete;

    virtual void Execute(TutorialManager& tutorial) = 0;
    /// Called every frame while the script stands at this command.
    virtual void Step() = 0;
};

/// A command that is one routine, run by the tutorial manager. Stopping the manager, or destroying the command, ends
/// the routine and with it all that it was listening to.
class TutorialCommandBase : public ITutorialCommand, public Vantel::Tracked {
public:
    void Execute(TutorialManager& tutorial) final;
    void Step() override {}

protected:
    /// The command is complete when this ends.
    virtual Vantel::Routine Performing() = 0;
    void fireComplete() { OnCommandComplete.Raise(); }

    Vantel::Handle<TutorialManager> _tutorial;

private:
    Vantel::Routine Running();
};

} // namespace KavrenTrainer
