/*
 * Links `co_await` to the running task, which keeps what is awaited and resumes the frames itself;
 * nested routines and waits then rethrow in the awaiting code.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/Task.h"

namespace Vantel {

void Routine::Nesting::await_suspend(std::coroutine_handle<>) const {
    Task::Current().Nest(std::move(nested));
}
void Routine::Nesting::await_resume() const {
    Task::Current().RethrowPending();
}

void Wait::await_suspend(std::coroutine_handle<>) const {
    Task::Current().Park(*this);
}
void Wait::await_resume() const {
    Task::Current().RethrowPending();
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<Task> task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const std::shared_ptr<Task> task = _task.lock()) task->Stop();
}

void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    // `await_ready` has just found the task running, so the lock yields one for `ParkUntilEnded`
    // to dereference.
    Task::Current().ParkUntilEnded(_task.lock());
}

} // namespace Vantel
