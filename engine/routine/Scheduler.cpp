#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace Vantel {
namespace {

constexpr auto EarlierStarted = [](const auto& a, const auto& b) { return a.order < b.order; };
constexpr auto LaterDue = [](const auto& a, const auto& b) { return a.deadline > b.deadline; };

/// Moves the entries whose time is up from the heap to `due`.
template <class Entry>
void TakeDue(std::vector<Entry>& heap, double now, std::vector<Entry>& due) {
    while (!heap.empty() && heap.front().deadline <= now) {
        std::pop_heap(heap.begin(), heap.end(), LaterDue);
        due.push_back(std::move(heap.back()));
        heap.pop_back();
    }
}

} // namespace

void Scheduler::Run(Phase phase) {
    if (phase != Phase::Routines && phase != Phase::EndOfFrame) return;
    const Moment moment{Clock::Frame(), Clock::Now(), Clock::UnscaledNow(), phase == Phase::EndOfFrame};
    if (moment.endOfFrame) {
        Resume(std::exchange(_endOfFrame, {}), moment);
        if (_tasks.size() + _scaled.size() + _unscaled.size() > 2 * _keptAtSweep + 64) Sweep();
        return;
    }
    std::vector<Filed> due = std::exchange(_everyFrame, {});
    TakeDue(_scaled, moment.now, due);
    TakeDue(_unscaled, moment.unscaledNow, due);
    Resume(std::move(due), moment);
}

// Resuming one task may start, stop, end or resume others; each entry is therefore checked when its turn comes, and
// what is filed meanwhile waits for the next walk.
void Scheduler::Resume(std::vector<Filed> due, const Moment& moment) {
    if (!std::is_sorted(due.begin(), due.end(), EarlierStarted)) std::sort(due.begin(), due.end(), EarlierStarted);
    for (Filed& entry : due) {
        Task& task = *entry.task;
        if (!task.IsFiledAs(entry.serial)) continue;
        task.ResumeIfDue(moment);
        if (task.IsFiledAs(entry.serial)) File(std::move(entry), task._wait.kind);
    }
}

std::shared_ptr<Task> Scheduler::Add(Routine routine) {
    const std::shared_ptr<Task>& task = _tasks.emplace_back(std::make_shared<Task>(std::move(routine)));
    task->_owner = this;
    task->_order = _started++;
    return task;
}

void Scheduler::File(Filed entry, Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::NextFrame:
        case Wait::Kind::Until: _everyFrame.push_back(std::move(entry)); return;
        case Wait::Kind::EndOfFrame: _endOfFrame.push_back(std::move(entry)); return;
        case Wait::Kind::Seconds:
        case Wait::Kind::UnscaledSeconds: {
            std::vector<Filed>& heap = kind == Wait::Kind::Seconds ? _scaled : _unscaled;
            heap.push_back(std::move(entry));
            std::push_heap(heap.begin(), heap.end(), LaterDue);
            return;
        }
    }
}

// Ended tasks and the entries that they left in the heaps go once as many have come as were kept, so that the cost
// of a sweep is spread over what it sweeps.
void Scheduler::Sweep() {
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
    for (std::vector<Filed>* heap : {&_scaled, &_unscaled}) {
        std::erase_if(*heap, [](const Filed& entry) { return !entry.task->IsFiledAs(entry.serial); });
        std::make_heap(heap->begin(), heap->end(), LaterDue);
    }
    _keptAtSweep = _tasks.size() + _scaled.size() + _unscaled.size();
}

void Scheduler::DropOrphans() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) _tasks[i]->DropOrphans();
}

int Scheduler::Count() const {
    return static_cast<int>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& task) { return task->IsRunning(); }));
}

int RoutineCount() {
    return Engine::Get<Scheduler>().Count();
}

} // namespace Vantel
