#include "engine/net/WebRequest.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/device/Device.h"
#include "engine/net/LocalTransfer.h"
#include "engine/net/Url.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

constexpr int FirstErrorStatus = 400;
constexpr const char* Offline = "The network cannot be reached";

auto Named(std::string_view name) {
    return [lower = Strings::Lower(name)](const auto& field) { return Strings::Lower(field.first) == lower; };
}

} // namespace

/// Moves the requests that were sent on, once a frame, without keeping them alive.
class WebRequest::Pump : public Subsystem {
public:
    void Add(std::weak_ptr<WebRequest> request) { _requests.push_back(std::move(request)); }

    int NetworkCount() const {
        return static_cast<int>(std::count_if(_requests.begin(), _requests.end(), [](const auto& weak) {
            const auto request = weak.lock();
            return request && !request->Done() && request->_overNetwork;
        }));
    }

    void Run(Phase phase) override {
        if (phase != Phase::Background) return;
        std::erase_if(_requests, [](const auto& weak) {
            const auto request = weak.lock();
            if (request) request->Poll();
            return !request || request->Done();
        });
    }

private:
    std::vector<std::weak_ptr<WebRequest>> _requests;
};

Shared<WebRequest> WebRequest::Get(std::string url) {
    return MakeShared<WebRequest>(HttpRequest{.url = std::move(url)});
}

Shared<WebRequest> WebRequest::Head(std::string url) {
    return MakeShared<WebRequest>(HttpRequest{.method = HttpMethod::Head, .url = std::move(url)});
}

Shared<WebRequest> WebRequest::Post(std::string url, const HttpFields& form) {
    return MakeShared<WebRequest>(HttpRequest{.method = HttpMethod::Post,
                                              .url = std::move(url),
                                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                              .body = Url::EncodeForm(form)});
}

int WebRequest::OpenNetworkTransfers() {
    return Engine::Get<Pump>().NetworkCount();
}

WebRequest::WebRequest(HttpRequest request) : _request(std::move(request)) {}

WebRequest::~WebRequest() = default;

void WebRequest::SetHeader(std::string name, std::string value) {
    if (name.empty() || name.find_first_of(":; \t\r\n") != name.npos || value.find_first_of("\r\n") != value.npos) {
        throw std::invalid_argument(fmt::format("The header [{}] is malformed", name));
    }
    std::erase_if(_request.headers, Named(name));
    _request.headers.emplace_back(std::move(name), std::move(value));
}

Wait WebRequest::Send() {
    if (!_transfer && !Done()) {
        _overNetwork = Url::IsWeb(_request.url);
        HttpClient* client = Engine::Backend<HttpClient>();
        try {
            if (!_overNetwork) {
                _transfer = std::make_unique<LocalTransfer>(_request);
            } else if (client) {
                _transfer = client->Start(_request);
            }
        } catch (const std::runtime_error& error) {
            Fail(error.what());
        }
        Engine::Get<Pump>().Add(weak_from_this());
    }
    return Until{[self = shared_from_this()] { return self->Done(); }};
}

void WebRequest::Abort(std::string reason) {
    if (!Done()) Fail(std::move(reason));
}

float WebRequest::Progress() const {
    if (Done()) return 1;
    return _transfer ? _transfer->Progress() : 0;
}

std::size_t WebRequest::Received() const {
    if (Done()) return _response->bodySize;
    return _transfer ? _transfer->Received() : 0;
}

bool WebRequest::IsHttpError() const {
    return Status() >= FirstErrorStatus;
}

std::string WebRequest::Error() const {
    if (IsNetworkError()) return _response->failure;
    return IsHttpError() ? fmt::format("HTTP status {}", Status()) : "";
}

std::optional<std::string> WebRequest::Header(std::string_view name) const {
    if (!Done()) return std::nullopt;
    const auto found = std::find_if(_response->headers.begin(), _response->headers.end(), Named(name));
    return found == _response->headers.end() ? std::nullopt : std::optional{found->second};
}

const Bytes& WebRequest::Body() const {
    static const Bytes nothing;
    return Done() ? _response->body : nothing;
}

void WebRequest::Poll() {
    if (Done()) return;
    if (!_transfer || (_overNetwork && !Device::IsOnline())) return Fail(Offline);
    _response = _transfer->Poll();
    if (Done()) _transfer.reset();
}

void WebRequest::Fail(std::string reason) {
    _transfer.reset();
    _response = HttpResponse{.url = _request.url, .failure = std::move(reason)};
}

} // namespace Vantel
