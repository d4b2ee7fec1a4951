#pragma once

#include <cstdint>

#include "engine/routine/Task.h"
#include "engine/runtime/Subsystem.h"

namespace Vantel {

/// Owns the tasks, and resumes them in the order in which they were started.
///
/// A task is looked at only when it may go on: those that wait for a frame or a test every frame, those that wait for
/// time once it is up, those that wait for the end of the frame at its end. A frame therefore costs nothing for the
/// routines that sleep.
class Scheduler final : public Subsystem {
public:
    void Run(Phase phase) override;

    /// The caller runs the first step, once it has put the task where it can be stopped.
    std::shared_ptr<Task> Add(Routine routine);

    /// Called between the expiry of destroyed components and their deletion, so that no frame outlives its `this`.
    void DropOrphans();

    int Count() const;

private:
    friend class Task;

    /// A task as it was when it began to wait. Once the task waits anew, or ends, the entry is stale.
    struct Filed {
        std::shared_ptr<Task> task;
        std::uint64_t order;
        std::uint64_t serial;
        double deadline;
    };

    /// Called by the task whenever it begins to wait.
    void File(Filed entry, Wait::Kind kind);
    void Resume(std::vector<Filed> due, const Moment& moment);
    void Sweep();

    std::vector<std::shared_ptr<Task>> _tasks; ///< Ended ones stay until the next sweep.
    std::vector<Filed> _everyFrame;
    std::vector<Filed> _endOfFrame;
    std::vector<Filed> _scaled; ///< A heap, the soonest first; so is `_unscaled`.
    std::vector<Filed> _unscaled;
    std::uint64_t _started = 0;
    std::size_t _keptAtSweep = 0;
};

} // namespace Vantel
