#pragma once

#include <memory>
#include <vector>

#include "core/jobs/Job.h"

namespace Pelmar::Venturis {

class CoroutineService;

/// A plain list of jobs that is worked off on the `CoroutineService`, for the main thread only.
///
/// It does not know whether it is running: run it once for each filling, or the jobs run again. Copies of a queue are
/// the same queue, and a run keeps its jobs alive.
class JobQueue {
public:
    using Job = Common::Job;

    void AddJob(Job job) { _jobs->push_back(std::move(job)); }

    void RunJobs(std::function<void()> onComplete = {});
    void RubJobs_WithIEnumeratorCallback(Vantel::Routine onComplete);

    /// Runs the jobs, those added meanwhile included, empties the list and calls `onComplete`.
    Vantel::Routine Co_RunJobs(std::function<void()> onComplete = {});
    /// Likewise, but starts `onComplete` on the routine service.
    Vantel::Routine Co_RunJobsWithIEnumeratorCallback(Vantel::Routine onComplete);

protected:
    Vantel::Handle<Venturis::CoroutineService> CoroutineService();

private:
    static Vantel::Routine Working(std::shared_ptr<std::vector<Job>> jobs, std::function<void()> onComplete);

    std::shared_ptr<std::vector<Job>> _jobs = std::make_shared<std::vector<Job>>();
    Vantel::Handle<Venturis::CoroutineService> _coroutineService;
};

} // namespace Pelmar::Venturis
