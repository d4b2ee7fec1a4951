#pragma once

#include "content/requests/IRequestServices.h"
#include "content/requests/VantelWebRequestService.h"

namespace Pelmar::Common {

/// GET, HEAD and form POST for a web API. Its requests are not watched for stalls.
template <class Copy>
class VantelApiRequestService : public VantelWebRequestService<Copy>, public IApiRequestService<Copy> {
public:
    using typename IApiRequestService<Copy>::Completion;
    using typename IApiRequestService<Copy>::HeadCompletion;

    Vantel::RoutineHandle Get(const std::string& url, Completion onComplete,
                              const Vantel::HttpFields& headers) override;
    Vantel::RoutineHandle Head(const std::string& url, HeadCompletion onComplete,
                               const Vantel::HttpFields& headers) override;
    Vantel::RoutineHandle Post(const std::string& url, const Vantel::HttpFields& payload, Completion onComplete,
                               const Vantel::HttpFields& headers) override;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {
class VantelApiRequestService final : public Common::VantelApiRequestService<HostCopy> {};
} // namespace Pelmar::Services
