#pragma once

#include "content/requests/IRequestResults.h"

namespace Pelmar::Common {

/// The error of a finished request: `DoesNotExist` at the missing-file page, else `WebRequestFailed` or `None`.
template <class Copy>
typename Copy::Error ErrorOf(const TypedRequest& request);

/// The two copies hold their request differently, so each specialises this one. It has a constructor from a shared
/// `TypedRequest`, and `Held`, which is null once the request was let go.
template <class Copy>
class VantelWebRequestResult;

template <class Copy>
class VantelFileRequestResult final : public VantelWebRequestResult<Copy>, public IFileRequestResult<Copy> {
public:
    using VantelWebRequestResult<Copy>::VantelWebRequestResult;

    std::string URL() const override { return this->Held() ? this->Held()->Web().Url() : ""; }

    const Vantel::Bytes& Data() const override {
        static const Vantel::Bytes nothing;
        return this->Held() ? this->Held()->Web().Body() : nothing;
    }
};

template <class Copy>
class VantelApiRequestResponse final : public VantelWebRequestResult<Copy>, public IApiRequestResult<Copy> {
public:
    using VantelWebRequestResult<Copy>::VantelWebRequestResult;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

/// One result's share of a request. Disposing of it leaves the other shares as they are.
struct DisposableWebRequest {
    void Dispose() {
        Disposed = true;
        Request = nullptr;
    }

    Vantel::Shared<Common::TypedRequest> Request;
    bool Disposed = false;
};

struct VantelWebRequestExtension {
    /// `InvalidState` when there is no request to read.
    static Error GetError(const DisposableWebRequest& disposableRequest);
};

using VantelWebRequestResult = Common::VantelWebRequestResult<HostCopy>;
using VantelFileRequestResult = Common::VantelFileRequestResult<HostCopy>;
using VantelApiRequestResponse = Common::VantelApiRequestResponse<HostCopy>;

} // namespace Pelmar::Services

template <>
class Pelmar::Common::VantelWebRequestResult<Pelmar::HostCopy> : public virtual IHeaderRequestResult<HostCopy> {
public:
    explicit VantelWebRequestResult(Vantel::Shared<TypedRequest> request) : DisposableRequest{std::move(request)} {}
    ~VantelWebRequestResult() override { DisposableRequest.Dispose(); }

    Pelmar::Error Error() const override { return Services::VantelWebRequestExtension::GetError(DisposableRequest); }

    Services::DisposableWebRequest DisposableRequest;

protected:
    const TypedRequest* Held() const { return DisposableRequest.Request.Get(); }
    const TypedRequest& Finished() const override { return *DisposableRequest.Request; }
};
