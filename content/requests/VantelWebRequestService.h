#pragma once

#include <map>
#include <vector>

#include "content/Callbacks.h"
#include "content/requests/TypedRequest.h"
#include "core/services/Service.h"

namespace Pelmar::Common {

/// The base of the request services. It runs each request as a routine of its own, and lets a GET join a GET of the
/// same URL that is in flight, and a HEAD a HEAD. A POST is always sent.
///
/// Callers are told in the order in which they joined, and one who throws does not keep the others from hearing. By the
/// time they hear of the end, the request is gone: sending its URL from a callback starts a new one.
template <class Copy>
class VantelWebRequestService : public Service<Copy> {
public:
    static void Describe(Vantel::Type<VantelWebRequestService>& type);

    /// Aborts the URL's requests and completes them, as failures, for every caller.
    virtual void Cancel(const std::string& url);

    /// In seconds, for a whole transfer. Zero or less means none.
    int RequestTimeout = -1;

protected:
    using RequestCallback = std::function<void(const Vantel::Shared<TypedRequest>&)>;

    void Setup() override { _activeRequests.clear(); }
    void Cleanup() override {}

    /// Starts the request, which is sent in the next frame, or drops it with its headers and joins its like.
    Vantel::RoutineHandle Send(TypedRequest request, RequestCallback onComplete, ProgressCallback onProgress = {},
                               const Vantel::HttpFields& headers = {});

    bool HasRequest(const std::string& url) const { return _activeRequests.contains(url); }
    /// Whether one of the URL's requests has been sent.
    bool IsActiveRequest(const std::string& url) const;
    /// The URL's GET request once it has been sent.
    Vantel::Shared<TypedRequest> GetRequestOperation(const std::string& url) const;

private:
    struct Callbacks {
        RequestCallback onComplete;
        ProgressCallback onProgress;
    };

    struct RequestReference {
        Vantel::RoutineHandle Routine;
        Vantel::Shared<TypedRequest> Request;
        bool Sent = false;
        std::vector<Callbacks> Callers;
    };
    using Entry = Vantel::Shared<RequestReference>;

    Entry Find(const std::string& url, Vantel::HttpMethod method) const;
    Vantel::Routine Send_Co(Entry entry);
    void Complete(const Entry& entry);
    static void InvokeCallback(const Entry& entry, const std::function<void(const Callbacks&)>& action);

    bool _verbose = false;
    std::string _missingFileUrl;
    std::multimap<std::string, Entry> _activeRequests; ///< By the URL asked for, which a redirect does not change.
};

} // namespace Pelmar::Common

namespace Pelmar::Services {
using VantelWebRequestService = Common::VantelWebRequestService<HostCopy>;
}
