/*
 * Carries out HTTP requests on libcurl, each as a transfer object that its owner polls until an
 * answer comes. Starting one turns the request into options and hands the handle to a session that
 * the client's transfers share. A poll of one moves them all on, so Receive may store bytes for a
 * transfer other than the one polled. Bytes go to memory or to a body file, and the ending poll
 * fills in status, headers and failure, then closes the file. Dropping a transfer early cancels
 * it.
 */
#include "backends/curl/CurlHttpClient.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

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
    // Nothing is sent yet: bytes move when the session is polled. The request need not outlive
    // this call, since libcurl copies the strings and SetMethod has the body copied.
    CurlTransfer(std::shared_ptr<CurlSession> session, const HttpRequest& request,
                 const std::filesystem::path& authorities)
        : _session(std::move(session)), _maxBodySize(request.maxBodySize), _bodyFile(request.bodyFile) {
        if (!_handle) throw std::runtime_error("libcurl could not make a transfer");
        _response.url = request.url;
        if (!_bodyFile.empty()) OpenBodyFile();
        // Callers join a host and a file's name as it stands, and libcurl refuses a URL with a blank.
        Set(CURLOPT_URL, Strings::ReplaceAll(request.url, " ", "%20").c_str());
        Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // libcurl takes 0 as no limit, so a negative timeout means the same.
        Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request.timeout, 0)));
        if (request.connectTimeout > 0) Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout));
        if (request.stallTimeout > 0) {
            Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout));
            // The transfer fails after staying below this many bytes a second for stallTimeout
            // seconds. A limit of 0 would turn the check off, so a stallRate of 0 counts as 1.
            Set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::max<std::size_t>(request.stallRate, 1)));
        }
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, ReceiveBufferSize);
        Set(CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (!authorities.empty()) Set(CURLOPT_CAINFO, authorities.c_str());
        SetMethod(request);
        SetHeaders(request.headers);
        _session->Add(_handle.get());
    }

    // The handle must leave the session before the members go, as _handle is then freed. After a
    // finished Poll the file is already closed and closing does nothing; before that _whole is
    // false, so the partial file is deleted.
    ~CurlTransfer() override {
        _session->Remove(_handle.get());
        CloseBodyFile(!_whole);
    }

    float Progress() const override {
        const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // The length is -1 while unknown, so an answer that states none stays at 0.
        if (length <= 0) return 0;
        return std::min(static_cast<float>(_response.bodySize) / static_cast<float>(length), 1.0f);
    }

    std::size_t Received() const override { return _response.bodySize; }

    std::optional<HttpResponse> Poll() override {
        const std::optional<CURLcode> result = _session->Poll(_handle.get());
        if (!result) return std::nullopt;

        _response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        // Without a redirect the caller's own spelling of the URL stays, blanks included.
        if (Info<long>(CURLINFO_REDIRECT_COUNT) > 0) ReadFinalUrl();
        ReadHeaders();
        // Flushed before success is reported, so a late disk error still fails the transfer. A
        // status such as 404 is no failure here, and its body is kept.
        if (*result == CURLE_OK && _file >= 0 && fsync(_file) != 0) _response.failure = FileFailure();
        // A failure that Receive has set stays, since libcurl would say just that writing failed.
        if (*result != CURLE_OK && _response.failure.empty()) {
            // The buffer says more than the code: which host, how long, what reset the connection.
            _response.failure = _errorText[0] != 0 ? _errorText.data() : curl_easy_strerror(*result);
        }
        _whole = _response.failure.empty();
        if (!_whole) {
            _response.body.clear();
            _response.bodySize = 0;
        }
        CloseBodyFile(!_whole);
        return std::move(_response);
    }

private:
    // The value passes through C varargs unconverted, so callers must give the exact type that the
    // option expects, such as 1L and not 1.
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
            // Set before the body, which libcurl would otherwise measure up to its first zero
            // byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
    }

    void SetHeaders(const HttpFields& headers) {
        for (const auto& [name, value] : headers) {
            // libcurl reads "Name:" as "leave this header out", and "Name;" as an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // Appending returns the head of the same list, so the pointer is released first;
            // otherwise reset would free the list just extended.
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void ReadFinalUrl() {
        if (const char* url = Info<char*>(CURLINFO_EFFECTIVE_URL)) _response.url = url;
    }

    void ReadHeaders() {
        // Picks the last request in a chain of redirects, so the headers of the redirects
        // themselves are left out.
        constexpr int LastAnswer = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(_handle.get(), CURLH_HEADER, LastAnswer, header))) {
            _response.headers.emplace_back(header->name, header->value);
        }
    }

    void OpenBodyFile() {
        _file = open(_bodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (_file < 0) throw std::runtime_error(FileFailure());
    }

    void CloseBodyFile(bool remove) {
        if (_file < 0) return;
        close(std::exchange(_file, -1));
        if (remove) unlink(_bodyFile.c_str());
    }

    // Reads errno, so it must come directly after the call that failed.
    std::string FileFailure() const { return fmt::format("{}: {}", _bodyFile, std::strerror(errno)); }

    /// Taking fewer bytes than were offered ends the transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<CurlTransfer*>(context);
        HttpResponse& response = self._response;
        // bodySize never exceeds _maxBodySize, so the subtraction cannot wrap. With a limit of
        // 1000 and 900 bytes taken, 100 more fit and 101 are refused.
        if (size > self._maxBodySize - response.bodySize) {
            response.failure = fmt::format("The answer is longer than {} bytes", self._maxBodySize);
            return 0;
        }
        if (self._file < 0) {
            response.body.insert(response.body.end(), data, data + size);
        } else {
            // write may take just some of the bytes, so the loop goes on from where it stopped. A
            // count of 0 is a failure, or the loop might never end.
            for (std::size_t written = 0; written < size;) {
                const ssize_t count = write(self._file, data + written, size - written);
                if (count < 0 && errno == EINTR) continue;
                if (count <= 0) {
                    response.failure = self.FileFailure();
                    return 0;
                }
                written += static_cast<std::size_t>(count);
            }
        }
        response.bodySize += size;
        return size;
    }

    std::shared_ptr<CurlSession> _session;
    std::size_t _maxBodySize;
    std::string _bodyFile;
    int _file = -1;
    bool _whole = false;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    // Declared last and so destroyed first, while the header list and the error buffer that it
    // points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), &curl_easy_cleanup};
};

} // namespace

CurlHttpClient::CurlHttpClient(std::filesystem::path authorities) : _authorities(std::move(authorities)) {}

// The session is made before the transfer, whose curl_easy_init needs libcurl started. Transfers
// share its ownership, so it outlasts the client if one of them does.
std::unique_ptr<HttpTransfer> CurlHttpClient::Start(const HttpRequest& request) {
    // Starting libcurl loads its TLS library, which most runs never need.
    if (!_session) _session = std::make_shared<CurlSession>();
    return std::make_unique<CurlTransfer>(_session, request, _authorities);
}

} // namespace Vantel
