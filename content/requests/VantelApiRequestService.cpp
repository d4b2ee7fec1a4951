#include "content/requests/VantelApiRequestService.h"

#include "content/twins/RequestServices.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Common {
namespace {

template <class Result>
auto Wrapping(auto onComplete) {
    return [onComplete](const Shared<TypedRequest>& request) { onComplete(MakeShared<Result>(request)); };
}

} // namespace

template <class Copy>
RoutineHandle VantelApiRequestService<Copy>::Get(const std::string& url, Completion onComplete,
                                                 const HttpFields& headers) {
    const TypedRequest request{WebRequest::Get(url)};
    return this->Send(request, Wrapping<VantelApiRequestResponse<Copy>>(onComplete), {}, headers);
}

template <class Copy>
RoutineHandle VantelApiRequestService<Copy>::Head(const std::string& url, HeadCompletion onComplete,
                                                  const HttpFields& headers) {
    const TypedRequest request{WebRequest::Head(url)};
    return this->Send(request, Wrapping<VantelWebRequestResult<Copy>>(onComplete), {}, headers);
}

template <class Copy>
RoutineHandle VantelApiRequestService<Copy>::Post(const std::string& url, const HttpFields& payload,
                                                  Completion onComplete, const HttpFields& headers) {
    const TypedRequest request{WebRequest::Post(url, payload)};
    return this->Send(request, Wrapping<VantelApiRequestResponse<Copy>>(onComplete), {}, headers);
}

template class VantelApiRequestService<HostCopy>;
template class VantelApiRequestService<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

VANTEL_TYPE(Pelmar::Services::VantelApiRequestService);
VANTEL_TYPE(Pelmar::Venturis::VantelApiRequestService);
