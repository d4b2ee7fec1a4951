#pragma once

#include "engine/routine/Task.h"
#include "engine/runtime/Subsystem.h"

namespace Vantel {

/// Owns the tasks, and resumes them in the order in which they were started.
class Scheduler final : public Subsystem {
public:
    void Run(Phase phase) override;

    /// The caller runs the first step, once it has put the task where it can be stopped.
    std::shared_ptr<Task> Add(Routine routine);

    /// Called between the expiry of destroyed components and their deletion, so that no frame outlives its `this`.
    void DropOrphans();

    int Count() const;

private:
    std::vector<std::shared_ptr<Task>> _tasks;
};

} // namespace Vantel
