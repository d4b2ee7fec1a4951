#include "core/twins/JobQueue.h"

#include "core/twins/CoroutineService.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void JobQueue::RunJobs(std::function<void()> onComplete) {
    CoroutineService()->StartRoutine(Co_RunJobs(std::move(onComplete)));
}

void JobQueue::RubJobs_WithIEnumeratorCallback(Routine onComplete) {
    CoroutineService()->StartRoutine(Co_RunJobsWithIEnumeratorCallback(std::move(onComplete)));
}

Routine JobQueue::Co_RunJobs(std::function<void()> onComplete) {
    return Working(_jobs, std::move(onComplete));
}

Routine JobQueue::Co_RunJobsWithIEnumeratorCallback(Routine onComplete) {
    return Co_RunJobs([service = CoroutineService(), routine = std::make_shared<Routine>(std::move(onComplete))] {
        if (*routine) service->StartRoutine(std::move(*routine));
    });
}

Handle<CoroutineService> JobQueue::CoroutineService() {
    if (!_coroutineService) _coroutineService = Service::Get<Venturis::CoroutineService>();
    return _coroutineService;
}

Routine JobQueue::Working(std::shared_ptr<std::vector<Job>> jobs, std::function<void()> onComplete) {
    for (size_t i = 0; i < jobs->size(); ++i) co_await (*jobs)[i].Perform();
    jobs->clear();
    if (onComplete) onComplete();
}

} // namespace Pelmar::Venturis
