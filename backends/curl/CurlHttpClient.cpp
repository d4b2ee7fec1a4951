#include "backends/curl/CurlHttpClient.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "backends/curl/CurlSession.h"
#include "engine/runtime/Strings.h"

namespace Vantel {
namespace {

constexpr const char* WebProtocols = "http,https";
constexpr long MaxRedirects = 32;
/// Large, because a transfer reads only once a frame.
constexpr long ReceiveBufferSize = 512 * 1024;

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<CurlSession> session, const HttpRequest& request,
                 const std::filesystem::path& authorities)
        : _session(std::move(session)), _maxBodySize(request.maxBodySize) {
        if (!_handle) throw std::runtime_error("libcurl could not make a transfer");
        _response.url = request.url;
        // Callers join a host and a file's name as it stands, and libcurl refuses a URL with a blank.
        Set(CURLOPT_URL, Strings::ReplaceAll(request.url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeout, 0)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
        SetMethod(request);
        SetHeaders(request.headers);
        _session->Add(_handle.get());
    }

    ~CurlTransfer() override { _session->Remove(_handle.get()); }

    float Progress() const override {
        const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        if (length <= 0) return 0;
        return std::min(static_cast<float>(_response.body.size()) / static_cast<float>(length), 1.0f);
    }

    std::optional<HttpResponse> Poll() override {
        const std::optional<CURLcode> result = _session->Poll(_handle.get());
        if (!result) return std::nullopt;

        _response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        if (Info<long>(CURLINFO_REDIRECT_COUNT) > 0) ReadFinalUrl();
        ReadHeaders();
        if (*result != CURLE_OK) {
            if (_response.failure.empty()) _response.failure = curl_easy_strerror(*result);
            _response.body.clear();
        }
        return std::move(_response);
    }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    template <typename Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(_handle.get(), info, &value);
        return value;
    }

    void SetMethod(const HttpRequest& request) {
        if (request.method == HttpMethod::Head) Set(CURLOPT_NOBODY, 1L);
        if (request.method == HttpMethod::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    void SetHeaders(const HttpFields& headers) {
        for (const auto& [name, value] : headers) {
            // libcurl reads "Name:" as "leave this header out", and "Name;" as an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void ReadFinalUrl() {
        if (const char* url = Info<char*>(CURLINFO_EFFECTIVE_URL)) _response.url = url;
    }

    void ReadHeaders() {
        constexpr int LastAnswer = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(_handle.get(), CURLH_HEADER, LastAnswer, header))) {
            _response.headers.emplace_back(header->name, header->value);
        }
    }

    /// Taking fewer bytes than were offered ends the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        auto& body = self._response.body;
        if (size > self._maxBodySize - body.size()) {
            self._response.failure = fmt::format("The answer is longer than {} bytes", self._maxBodySize);
            return 0;
        }
        body.insert(body.end(), data, data + size);
        return size;
    }

    std::shared_ptr<CurlSession> _session;
    std::size_t _maxBodySize;
    HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), &curl_easy_cleanup};
};

} // namespace

CurlHttpClient::CurlHttpClient(std::filesystem::path authorities) : _authorities(std::move(authorities)) {}

std::unique_ptr<HttpTransfer> CurlHttpClient::Start(const HttpRequest& request) {
    // Starting libcurl loads its TLS library, which most runs never need.
    if (!_session) _session = std::make_shared<CurlSession>();
    return std::make_unique<CurlTransfer>(_session, request, _authorities);
}

} // namespace Vantel
