#pragma once

#include <memory>
#include <vector>

#include "core/jobs/Job.h"

namespace Pelmar::Utils {

/// Work that runs on the main thread, one piece after another, in a routine of the `JobService`.
///
///     JobQueue(Seconds{1}, WhileAlive([this] { Hide(); }), Fading()).RunJobs();
///
/// Copies of a queue are the same queue, and a run keeps it alive. Any thread may add or clear jobs; the rest is for
/// the main thread. A job that throws ends the run as a fault: the queue is idle again and keeps the jobs behind it.
/// The constructor looks the service up, so a component holds a `Shared<JobQueue>` and makes it once it has started.
class JobQueue {
public:
    using Job = Common::Job;

    /// Logs an error when there is no job service; running the queue then throws.
    JobQueue();
    JobQueue(const JobQueue&) = default;
    JobQueue& operator=(const JobQueue&) = default;

    template <std::convertible_to<Job>... Jobs>
    explicit JobQueue(Jobs... jobs) : JobQueue() {
        AddJobs(std::move(jobs)...);
    }
    template <std::convertible_to<Job> T>
    explicit JobQueue(std::vector<T> jobs) : JobQueue() {
        AddJobs(std::move(jobs));
    }

    /// Runs the routines in order, in a queue of their own.
    template <class... Routines>
    static Vantel::RoutineHandle Run(Routines... routines) {
        return JobQueue(std::move(routines)...).RunJobs();
    }
    /// Calls `action` in the next frame.
    static void SafeRun(std::function<void()> action);

    template <std::convertible_to<Job>... Jobs>
    void AddJobs(Jobs... jobs) const {
        (Add(std::move(jobs)), ...);
    }
    template <std::convertible_to<Job> T>
    void AddJobs(std::vector<T> jobs) const {
        for (T& job : jobs) Add(std::move(job));
    }
    void Clear() const;

    /// Works the queue off until it is empty, jobs added meanwhile included, and then calls `onComplete`. If it is
    /// running already, this only waits for that run to end.
    Vantel::RoutineHandle RunJobs(std::function<void()> onComplete = {}) const;
    /// The handle does not wait for `onComplete`, which is started on the job service.
    Vantel::RoutineHandle RunJobs(Vantel::Routine onComplete) const;
    /// Works off whatever is added, every frame, until `Stop`. Does nothing if the queue is running.
    void RunContinuous() const;
    /// Abandons the job under way and the run's completion. The jobs not yet taken stay queued.
    void Stop() const;

    bool IsRunning() const;

private:
    class Worker;

    void Add(Job job) const;

    std::shared_ptr<Worker> _worker;
};

} // namespace Pelmar::Utils
