#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpMessage.h"
#include "engine/routine/Wait.h"
#include "engine/runtime/Shared.h"

namespace Vantel {

class HttpTransfer;

/// One request and its answer. It reads http and https URLs, "file://" URLs, and those under
/// `Storage::StreamingFolder`. It changes only as a frame begins, and letting go of it aborts it. Main thread only.
///
///     const Shared<WebRequest> request = WebRequest::Get(url);
///     co_await request->Send();
///     if (!request->Failed()) Use(request->Body());
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static Shared<WebRequest> Get(std::string url);
    static Shared<WebRequest> Head(std::string url);
    static Shared<WebRequest> Post(std::string url, const HttpFields& form);

    /// How many transfers over the network are under way.
    static int OpenNetworkTransfers();

    explicit WebRequest(HttpRequest request);
    ~WebRequest();

    /// Replaces a header of that name. Throws `std::invalid_argument` for a line break or a malformed name.
    void SetHeader(std::string name, std::string value);
    /// For the whole transfer, in real seconds. Zero or less means none.
    void SetTimeout(int seconds) { _request.timeout = seconds; }
    /// For reaching the server, in real seconds. Zero or less leaves it to the client. Local files take no time.
    void SetConnectTimeout(int seconds) { _request.connectTimeout = seconds; }
    /// Fails the transfer once `seconds` pass in which less than `bytesPerSecond` arrived; zero or less means never.
    void SetStallTimeout(int seconds, std::size_t bytesPerSecond = 1024) {
        _request.stallTimeout = seconds;
        _request.stallRate = bytesPerSecond;
    }
    /// Sends the body to this file as it arrives, in place of `Body`. The file is removed if the transfer fails; after
    /// an answer whose status is an error, it holds that answer's body.
    void SetBodyFile(std::string path) { _request.bodyFile = std::move(path); }

    /// Starts the transfer, unless it was sent or aborted before. Await the result, or drop it and poll `Done`.
    Wait Send();
    /// Ends it at once, as a network error that gives `reason`. Does nothing once it is done.
    void Abort(std::string reason = "Request aborted");

    bool Done() const { return _response.has_value(); }
    /// From 0 to 1; 1 once it is done.
    float Progress() const;
    /// The bytes of the body so far, wherever they go.
    std::size_t Received() const;

    HttpMethod Method() const { return _request.method; }
    /// The URL asked for and, once it is done, the one at which the redirects ended.
    const std::string& Url() const { return Done() ? _response->url : _request.url; }
    /// Zero without an answer. A local file gives 200, or 404 when it is missing.
    int Status() const { return Done() ? _response->status : 0; }

    /// No whole answer came: no connection, a bad certificate, a time-out, an abort.
    bool IsNetworkError() const { return Done() && !_response->failure.empty(); }
    /// The answer's status is 400 or more.
    bool IsHttpError() const;
    bool Failed() const { return IsNetworkError() || IsHttpError(); }
    /// Empty unless it failed.
    std::string Error() const;

    /// A header of the answer, by its name in any case.
    std::optional<std::string> Header(std::string_view name) const;
    /// Empty until it is done, and when it went to a file.
    const Bytes& Body() const;
    /// The length of the body, wherever it went.
    std::size_t BodySize() const { return Done() ? _response->bodySize : 0; }
    std::string Text() const { return std::string{AsText(Body())}; }

private:
    class Pump;

    void Poll();
    void Fail(std::string reason);

    HttpRequest _request;
    std::unique_ptr<HttpTransfer> _transfer;
    std::optional<HttpResponse> _response;
    bool _overNetwork = false;
};

} // namespace Vantel
