#include "engine/routine/Scheduler.h"

#include <algorithm>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"

namespace Vantel {

void Scheduler::Run(Phase phase) {
    if (phase != Phase::Routines && phase != Phase::EndOfFrame) return;
    const Moment moment{Clock::Frame(), Clock::Now(), Clock::UnscaledNow(), phase == Phase::EndOfFrame};
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) _tasks[i]->ResumeIfDue(moment);
    if (moment.endOfFrame) std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

std::shared_ptr<Task> Scheduler::Add(Routine routine) {
    return _tasks.emplace_back(std::make_shared<Task>(std::move(routine)));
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
