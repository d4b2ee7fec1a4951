#pragma once

#include <future>

#include "engine/net/HttpClient.h"

namespace Vantel {

/// Answers, from a worker, a request that does not go over the network: for a "file://" URL, or for a file inside the
/// application package. Any other URL fails.
class LocalTransfer : public HttpTransfer {
public:
    explicit LocalTransfer(const HttpRequest& request);

    float Progress() const override { return 0; }
    std::size_t Received() const override { return 0; }
    std::optional<HttpResponse> Poll() override;

private:
    std::future<HttpResponse> _response;
};

} // namespace Vantel
