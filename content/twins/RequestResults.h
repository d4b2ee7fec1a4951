#pragma once

#include "content/requests/RequestResults.h"
#include "core/twins/Error.h"

namespace Pelmar::Venturis {

struct VantelWebRequestExtension {
    static Error GetError(const Common::TypedRequest& request) { return Common::ErrorOf<VenturisCopy>(request); }
};

using IHeaderRequestResult = Common::IHeaderRequestResult<VenturisCopy>;
using IApiRequestResult = Common::IApiRequestResult<VenturisCopy>;
using IFileRequestResult = Common::IFileRequestResult<VenturisCopy>;
using VantelWebRequestResult = Common::VantelWebRequestResult<VenturisCopy>;
using VantelFileRequestResult = Common::VantelFileRequestResult<VenturisCopy>;
using VantelApiRequestResponse = Common::VantelApiRequestResponse<VenturisCopy>;

} // namespace Pelmar::Venturis

/// Holds its request directly, and cannot be disposed of.
template <>
class Pelmar::Common::VantelWebRequestResult<Pelmar::Venturis::VenturisCopy>
    : public virtual IHeaderRequestResult<Venturis::VenturisCopy> {
public:
    explicit VantelWebRequestResult(Vantel::Shared<TypedRequest> request) : Request(std::move(request)) {}

    Venturis::Error Error() const override { return Venturis::VantelWebRequestExtension::GetError(*Request); }

    const Vantel::Shared<TypedRequest> Request;

protected:
    const TypedRequest* Held() const { return Request.Get(); }
    const TypedRequest& Finished() const override { return *Request; }
};
