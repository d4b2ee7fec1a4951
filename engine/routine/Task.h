#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/Wait.h"

namespace Vantel {

class Scheduler;

/// The moment at which the waiting tasks are asked whether they can go on.
struct Moment {
    std::int64_t frame;
    double now;
    double unscaledNow;
    bool endOfFrame;
};

/// A started routine, with the routines that it nests and what the innermost of them waits for.
///
/// The task, not the parent's frame, owns a nested routine, and every resumption comes from `Resume`'s loop. Nesting
/// therefore takes no machine stack, and a task can be stopped from anywhere, itself included.
class Task : public std::enable_shared_from_this<Task> {
public:
    explicit Task(Routine routine);
    ~Task();

    /// The task whose routine is running; the awaitables tell it what they wait for.
    static Task& Current();
    void Nest(Routine routine);
    void Park(Wait wait);
    void ParkUntilEnded(const std::shared_ptr<Task>& other);
    /// Throws what a nested routine or a wait's condition threw.
    void RethrowPending();

    /// Runs until the next wait.
    void Resume();
    void ResumeIfDue(const Moment& moment);
    void Stop();
    bool IsRunning() const { return !_stack.empty() && !_stopped; }

    /// Ends the routines that are members of something gone, with all that they nest.
    void DropOrphans();

private:
    friend class Scheduler;

    /// Whether it still waits as it did when it was filed that time.
    bool IsFiledAs(std::uint64_t serial) const { return serial == _serial && IsRunning(); }
    /// Tells the scheduler what it waits for now.
    void File();
    bool ConditionHolds();
    void PopTo(std::size_t size);
    void End();

    std::vector<Routine> _stack;
    Wait _wait;
    std::int64_t _parkedFrame = 0;
    double _deadline = 0;
    std::exception_ptr _pending;
    const Task* _awaited = nullptr;
    std::vector<std::weak_ptr<Task>> _waiters;
    bool _parked = false;
    bool _busy = false; ///< Its code is on the machine stack, so its frames must not be destroyed yet.
    bool _stopped = false;
    Scheduler* _owner = nullptr;
    std::uint64_t _order = 0;  ///< Its place in the order of starting.
    std::uint64_t _serial = 0; ///< Counts its waits.
};

} // namespace Vantel
