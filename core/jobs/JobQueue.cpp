/*
 * Runs queued jobs one at a time in a coroutine hosted by the job service. Copies of a queue share
 * one worker, which holds the jobs, the handle of the run and the number of the current run. Each
 * start takes a new number, and a run whose number is no longer current knows that it was stopped.
 */
#include "core/jobs/JobQueue.h"

#include "core/jobs/ConcurrentQueue.h"
#include "core/jobs/JobService.h"
#include "engine/runtime/Log.h"

using namespace Vantel;
using Pelmar::Services::JobService;
using Pelmar::Services::Service;

namespace Pelmar::Utils {

/// What the copies of a queue and its routines share.
class JobQueue::Worker : public std::enable_shared_from_this<Worker> {
public:
    enum class Mode { OnePass, Continuous };

    Worker() {
        if (!_jobService) Log::Error("No Job Service found, is it in the scene, and is it active?");
    }

    ConcurrentQueue<Job>& Jobs() { return _jobs; }
    bool IsRunning() const { return _currentRun != NoRun; }
    RoutineHandle Host(Routine routine) const { return _jobService->StartRoutine(std::move(routine)); }

    RoutineHandle Start(Mode mode, std::function<void()> onComplete) {
        const std::uint64_t run = ++_runCount;
        const RoutineHandle handle = Host(Working(shared_from_this(), run, mode, std::move(onComplete)));
        // The first step has run by now, and its jobs may have stopped this run or started the next.
        if (_currentRun == run) {
            _processCoroutine = handle;
        } else {
            // If a job of run 1 stopped it and began run 2, storing this handle would overwrite
            // that of run 2. A run that finished in its first step also ends up here.
            handle.Stop();
        }
        return handle;
    }

    RoutineHandle Follow(std::function<void()> onComplete) {
        return Host(Following(shared_from_this(), std::move(onComplete)));
    }

    void Stop() {
        // The number goes first: the mark of the stopped run then sees that it is no longer
        // current and leaves the state alone, even if a newer run has begun by then.
        _currentRun = NoRun;
        std::exchange(_processCoroutine, {}).Stop();
    }

private:
    static constexpr std::uint64_t NoRun = 0;

    /// Marks the queue as running, and as idle again however the routine that holds the mark ends.
    class RunMark {
    public:
        RunMark(Worker& worker, std::uint64_t run) : _worker(worker), _run(run) { worker._currentRun = run; }
        ~RunMark() {
            if (IsStopped()) return;
            _worker._currentRun = NoRun;
            _worker._processCoroutine = {};
        }
        bool IsStopped() const { return _worker._currentRun != _run; }

    private:
        Worker& _worker;
        std::uint64_t _run;
    };

    // Static, with the worker as a parameter: the coroutine's frame holds its own shared pointer,
    // where `this` would not keep the worker alive.
    static Routine Working(std::shared_ptr<Worker> self, std::uint64_t run, Mode mode,
                           std::function<void()> onComplete) {
        // The mark lives as long as the loop, so the queue is already idle when `onComplete` is
        // called, and that may start a new run.
        for (const RunMark mark(*self, run);;) {
            if (std::optional<Job> job = self->_jobs.TryDequeue()) {
                co_await job->Perform();
            } else if (mode == Mode::Continuous) {
                co_await NextFrame{};
            } else {
                break;
            }
            // A routine that stops itself runs on to its next wait.
            if (mark.IsStopped()) co_return;
        }
        if (onComplete) onComplete();
    }

    static Routine Following(std::shared_ptr<Worker> self, std::function<void()> onComplete) {
        co_await Until{[&self] { return !self->IsRunning(); }};
        if (onComplete) onComplete();
    }

    ConcurrentQueue<Job> _jobs;
    Handle<JobService> _jobService = Service::Get<JobService>();
    RoutineHandle _processCoroutine;
    std::uint64_t _runCount = 0;
    std::uint64_t _currentRun = NoRun;
};

JobQueue::JobQueue() : _worker(std::make_shared<Worker>()) {}

void JobQueue::SafeRun(std::function<void()> action) {
    // The temporary queue is gone after this statement, but its run goes on. The wait is its first
    // job, the action its second.
    JobQueue(NextFrame{}, std::move(action)).RunJobs();
}

void JobQueue::Add(Job job) const {
    _worker->Jobs().Enqueue(std::move(job));
}

void JobQueue::Clear() const {
    ConcurrentQueueExtensions::Clear(_worker->Jobs());
}

RoutineHandle JobQueue::RunJobs(std::function<void()> onComplete) const {
    const auto worker = _worker; // A job may destroy this copy of the queue.
    if (IsRunning()) return worker->Follow(std::move(onComplete));
    return worker->Start(Worker::Mode::OnePass, std::move(onComplete));
}

RoutineHandle JobQueue::RunJobs(Routine onComplete) const {
    // `std::function` needs a copyable callable, but the routine is handed on by move, so the
    // lambda holds it through a shared pointer. It can be hosted once.
    return RunJobs([worker = _worker, routine = std::make_shared<Routine>(std::move(onComplete))] {
        worker->Host(std::move(*routine));
    });
}

void JobQueue::RunContinuous() const {
    const auto worker = _worker;
    if (!IsRunning()) worker->Start(Worker::Mode::Continuous, {});
}

void JobQueue::Stop() const {
    _worker->Stop();
}

bool JobQueue::IsRunning() const {
    return _worker->IsRunning();
}

} // namespace Pelmar::Utils
