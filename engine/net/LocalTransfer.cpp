#include "engine/net/LocalTransfer.h"

#include <filesystem>

#include "engine/device/Storage.h"
#include "engine/net/Url.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Workers.h"

namespace Vantel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileScheme = "file://";
constexpr int Found = 200;
constexpr int NotFound = 404;

/// The file behind a URL. Empty for a URL that would lead out of the package, and nothing for an unknown scheme.
std::optional<fs::path> Locate(const std::string& url) {
    const std::string streaming = Storage::StreamingFolder() + '/';
    if (url.starts_with(streaming)) {
        const fs::path inside = fs::path{url.substr(streaming.size())}.relative_path().lexically_normal();
        if (inside.empty() || *inside.begin() == "..") return fs::path{};
        return fs::path{Storage::PackageFile()}.parent_path() / "streaming" / inside;
    }
    if (!url.starts_with(FileScheme)) return std::nullopt;

    // Callers put the scheme before a path as it stands, so a name with a percent sign is tried that way first.
    const std::string path = url.substr(FileScheme.size());
    std::error_code ignored;
    return fs::exists(path, ignored) ? path : Url::Decode(path);
}

HttpResponse Answer(const HttpRequest& request, const std::optional<fs::path>& file) {
    HttpResponse response{.url = request.url};
    try {
        if (!file) throw std::runtime_error("The URL's scheme is not supported");
        if (!fs::is_regular_file(*file)) return {.status = NotFound, .url = request.url};

        const std::uintmax_t size = fs::file_size(*file);
        if (size > request.maxBodySize) throw std::runtime_error("The file is too large");
        if (request.method != HttpMethod::Head) {
            if (request.bodyFile.empty()) {
                response.body = Files::Read(*file);
            } else {
                fs::copy_file(*file, request.bodyFile, fs::copy_options::overwrite_existing);
            }
            response.bodySize = size;
        }
        response.headers = {{"Content-Length", std::to_string(size)}};
        response.status = Found;
    } catch (const std::runtime_error& error) {
        response.failure = error.what();
        std::error_code ignored;
        if (!request.bodyFile.empty()) fs::remove(request.bodyFile, ignored);
    }
    return response;
}

} // namespace

LocalTransfer::LocalTransfer(const HttpRequest& request) {
    const auto promise = std::make_shared<std::promise<HttpResponse>>();
    _response = promise->get_future();
    Workers::Start([promise, request, file = Locate(request.url)] { promise->set_value(Answer(request, file)); });
}

std::optional<HttpResponse> LocalTransfer::Poll() {
    if (_response.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return std::nullopt;
    return _response.get();
}

} // namespace Vantel
