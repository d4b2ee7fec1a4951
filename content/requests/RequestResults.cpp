#include "content/requests/RequestResults.h"

#include <fmt/core.h>

#include "core/twins/Error.h"

namespace Pelmar::Common {

template <class Copy>
typename Copy::Error ErrorOf(const TypedRequest& request) {
    using Error = typename Copy::Error;
    using ErrorType = typename Copy::ErrorType;

    const Vantel::WebRequest& web = request.Web();
    if (request.EndedAtMissingFilePage()) return Error(ErrorType::DoesNotExist);
    if (web.IsHttpError())
        return Error(ErrorType::WebRequestFailed, fmt::format("[{}] at {}", web.Status(), web.Url()));
    if (request.ErrorText().empty()) return {};
    return Error(ErrorType::WebRequestFailed, fmt::format("{} at {}", request.ErrorText(), web.Url()));
}

template Pelmar::Error ErrorOf<HostCopy>(const TypedRequest&);
template Venturis::Error ErrorOf<Venturis::VenturisCopy>(const TypedRequest&);

} // namespace Pelmar::Common

namespace Pelmar::Services {

Error VantelWebRequestExtension::GetError(const DisposableWebRequest& disposableRequest) {
    if (disposableRequest.Disposed) return ErrorType::InvalidState;
    if (!disposableRequest.Request) return {ErrorType::InvalidState, "There is no request"};
    return Common::ErrorOf<HostCopy>(*disposableRequest.Request);
}

} // namespace Pelmar::Services
