#pragma once

#include <memory>
#include <optional>

#include "engine/net/HttpMessage.h"

namespace Vantel {

/// One transfer under way. Destroying it aborts the transfer.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// From 0 to 1. It stays 0 while the answer's length is unknown.
    virtual float Progress() const = 0;
    /// The bytes of the body so far.
    virtual std::size_t Received() const = 0;

    /// Moves the transfer on without blocking. Gives the response once it has ended, and is not called again.
    virtual std::optional<HttpResponse> Poll() = 0;
};

/// The back-end behind `WebRequest`, used on the main thread only. It speaks http and https and nothing else, also
/// when redirected, and it checks the server's certificate.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

} // namespace Vantel
