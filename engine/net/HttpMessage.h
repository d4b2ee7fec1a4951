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
    /// For reaching the server, in real seconds. Zero or less leaves it to the client.
    int connectTimeout = 0;
    /// The transfer fails once this many real seconds have passed in which less than `stallRate` bytes a second
    /// arrived, an answer that never begins among them. Zero or less means never.
    int stallTimeout = 0;
    std::size_t stallRate = 1024;
    /// A longer answer fails the transfer.
    std::size_t maxBodySize = DefaultMaxBodySize;
    /// When set, the body goes to this file as it arrives, and not into memory. The file is replaced, and it is
    /// removed again unless a whole answer came.
    std::string bodyFile;
};

struct HttpResponse {
    /// Zero if no answer came.
    int status = 0;
    /// Where the transfer ended, after redirects.
    std::string url;
    /// Those of the last answer, if there were redirects.
    HttpFields headers;
    /// Empty if it went to the request's `bodyFile`.
    Bytes body;
    std::size_t bodySize = 0;
    /// Why no whole answer came. Empty if one did, whatever its status.
    std::string failure;
};

} // namespace Vantel
