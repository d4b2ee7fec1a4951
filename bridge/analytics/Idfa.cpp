/*
 * Fetches the advertising identifier through a job and answers later requests from static fields.
 * Request_Co starts the platform call and waits until RequestResultHandler has stored the answer.
 */
#include "bridge/analytics/Idfa.h"

#include "core/jobs/JobQueue.h"
#include "engine/device/Marketing.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar {

RoutineHandle Idfa::Request(IdfaResult onComplete) {
    return Utils::JobQueue::Run(Request_Co(std::move(onComplete)));
}

Routine Idfa::Request_Co(IdfaResult onComplete) {
    if (!_idfaRetrieved) {
        // Without a backend _idfaRetrieved stays false, so the next request checks again.
        _idfaSupported = Engine::Backend<Marketing>() != nullptr;
        if (_idfaSupported) {
            Engine::Backend<Marketing>()->RequestAdvertisingId(RequestResultHandler);
            co_await Until{[] { return _idfaRetrieved; }};
        } else {
            Log::Warning("IDFA Not supported on this platform");
        }
    }
    onComplete(_idfaSupported, _idfa, _limitedAdTracking, _requestError);
}

void Idfa::RequestResultHandler(const std::string& id, bool enabledAdTracking, const std::string& error) {
    if (!error.empty()) Log::Error(error);
    if (!enabledAdTracking) Log::Warning("IDFA : User Limited AdTracking");
    if (id.empty()) Log::Error("IDFA : NULL or empty Advertising Id");
    _requestError = error;
    _limitedAdTracking = !enabledAdTracking;
    _idfa = id;
    // Comes last, since the waiting routine uses the other fields once this is true. A failed
    // answer counts as retrieved too, and is not asked for again.
    _idfaRetrieved = true;
}

} // namespace Pelmar
