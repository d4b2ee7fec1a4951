#pragma once

#include <map>
#include <optional>

#include <curl/curl.h>

namespace Vantel {

/// The transfers that libcurl runs side by side, and how each one ended. Main thread only.
class CurlSession {
public:
    CurlSession();
    ~CurlSession();
    CurlSession(const CurlSession&) = delete;
    CurlSession& operator=(const CurlSession&) = delete;

    void Add(CURL* transfer);
    void Remove(CURL* transfer);

    /// Moves every transfer on without blocking, and tells how this one ended, if it has.
    std::optional<CURLcode> Poll(CURL* transfer);

private:
    CURLM* _multi = nullptr;
    std::map<CURL*, CURLcode> _ended;
};

} // namespace Vantel
