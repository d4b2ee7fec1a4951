#include "engine/routine/Task.h"

#include <cmath>

#include "engine/routine/Scheduler.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Fault.h"

namespace Vantel {
namespace {

/// Keeps the sum of sixty sixtieths from falling short of a second.
constexpr double TimeTolerance = 1e-6;

constinit Task* current = nullptr;

} // namespace

Task::Task(Routine routine) {
    if (routine) Nest(std::move(routine));
}

Task::~Task() {
    PopTo(0);
}

Task& Task::Current() {
    return current ? *current : throw std::logic_error{"No routine is running."};
}

void Task::Nest(Routine routine) {
    _stack.push_back(std::move(routine));
}

void Task::Park(Wait wait) {
    _wait = std::move(wait);
    _parked = true;
    _parkedFrame = Clock::Frame();
    // A duration that is not a number takes no time, and keeps the scheduler's queue in order.
    const double seconds = std::isnan(_wait.seconds) ? 0 : _wait.seconds;
    if (_wait.kind == Wait::Kind::Seconds) _deadline = Clock::Now() + seconds - TimeTolerance;
    if (_wait.kind == Wait::Kind::UnscaledSeconds) _deadline = Clock::UnscaledNow() + seconds - TimeTolerance;
    File();
}

void Task::File() {
    ++_serial;
    if (_owner) _owner->File({shared_from_this(), _order, _serial, _deadline}, _wait.kind);
}

// A task that ends resumes its waiters itself, in that frame. One that is stopped leaves them to notice, so that
// stopping never runs another routine's code.
void Task::ParkUntilEnded(const std::shared_ptr<Task>& other) {
    Park(Until{[handle = RoutineHandle{other}] { return !handle.IsRunning(); }});
    _awaited = other.get();
    other->_waiters.push_back(weak_from_this());
}

void Task::RethrowPending() {
    if (_pending) std::rethrow_exception(std::exchange(_pending, {}));
}

void Task::Resume() {
    Task* const outer = std::exchange(current, this);
    _busy = true;
    _parked = false;
    _awaited = nullptr;
    for (DropOrphans(); IsRunning() && !_parked; DropOrphans()) {
        const Routine::Frame frame = _stack.back()._frame;
        frame.resume();
        if (!frame.done()) continue;
        _pending = frame.promise().exception;
        PopTo(_stack.size() - 1);
    }
    _busy = false;
    current = outer;
    if (!IsRunning()) End();
}

void Task::ResumeIfDue(const Moment& moment) {
    if (_wait.kind == Wait::Kind::EndOfFrame || moment.endOfFrame) {
        if (_wait.kind == Wait::Kind::EndOfFrame && moment.endOfFrame && IsRunning()) Resume();
        return;
    }
    if (moment.frame == _parkedFrame || !IsRunning()) return;
    if (_wait.kind == Wait::Kind::Seconds && moment.now < _deadline) return;
    if (_wait.kind == Wait::Kind::UnscaledSeconds && moment.unscaledNow < _deadline) return;
    if (_wait.kind == Wait::Kind::Until && !ConditionHolds()) return;
    Resume();
}

bool Task::ConditionHolds() {
    DropOrphans();
    if (!_parked) return true;

    bool holds = true;
    _busy = true;
    try {
        holds = _wait.condition();
    } catch (...) {
        _pending = std::current_exception();
    }
    _busy = false;
    return holds || _stopped;
}

void Task::Stop() {
    if (!IsRunning()) return;
    _stopped = true;
    if (!_busy) End();
}

// What survives goes on in the next frame; a running `Resume` goes on with it at once.
void Task::DropOrphans() {
    bool dropped = false;
    for (std::size_t i = 0; i < _stack.size(); ++i) {
        const LifeId self = _stack[i]._frame.promise().self;
        if (self == LifeId{} || self.Alive()) continue;
        _wait = NextFrame{};
        _parked = false;
        _awaited = nullptr;
        PopTo(i);
        dropped = true;
    }
    if (dropped && !_busy && IsRunning()) File();
}

void Task::PopTo(std::size_t size) {
    while (_stack.size() > size) {
        // Off the stack first: the destructors of its locals may come back to this task.
        const Routine innermost = std::move(_stack.back());
        _stack.pop_back();
    }
}

void Task::End() {
    _wait = {};
    PopTo(0);
    if (_pending) ReportFault(std::exchange(_pending, {}));
    if (_stopped) return;
    for (const std::weak_ptr<Task>& entry : std::exchange(_waiters, {})) {
        const std::shared_ptr<Task> waiter = entry.lock();
        if (waiter && waiter->_awaited == this && waiter->IsRunning() && !waiter->_busy) waiter->Resume();
    }
}

} // namespace Vantel
