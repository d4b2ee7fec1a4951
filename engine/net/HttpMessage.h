#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Bytes.h"

namespace Vantel {

enum class HttpMethod { Get, Head, Post };

/// Names and values, in order: the headers of a message, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    static constexpr std::size_t DefaultMaxBodySize = 512 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpFields headers;
    std::string body;
    /// For the whole transfer, in real seconds. Zero or less means none.
    int timeout = 0;
    /// A longer answer fails the transfer.
    std::size_t maxBodySize = DefaultMaxBodySize;
};

struct HttpResponse {
    /// Zero if no answer came.
    int status = 0;
    /// Where the transfer ended, after redirects.
    std::string url;
    /// Those of the last answer, if there were redirects.
    HttpFields headers;
    Bytes body;
    /// Why no whole answer came. Empty if one did, whatever its status.
    std::string failure;
};

} // namespace Vantel
