#pragma once

#include <filesystem>
#include <memory>

#include "engine/net/HttpClient.h"

namespace Vantel {

class CurlSession;

/// HTTP on libcurl. Transfers share their connections, and move on only when polled: there is no thread of ours.
class CurlHttpClient : public HttpClient {
public:
    /// `authorities` is a PEM file of the certificate authorities to trust in place of the system's.
    explicit CurlHttpClient(std::filesystem::path authorities = {});

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;

private:
    std::filesystem::path _authorities;
    std::shared_ptr<CurlSession> _session;
};

} // namespace Vantel
