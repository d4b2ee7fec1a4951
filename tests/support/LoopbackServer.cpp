/*
 * Answers HTTP requests on a loopback port from a table of prepared answers, and records what was
 * asked. Worker threads enter at `Respond` while the test's own thread changes the table and reads
 * the record, so one mutex guards both. An answer that stalls parks its worker on a condition
 * variable until `Release`. Shutting down therefore has an order: release, stop, then join.
 */
#include "tests/support/LoopbackServer.h"

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
    static constexpr const char* Address = "127.0.0.1";
    static constexpr const char* ContentType = "application/octet-stream";

    // Binding comes before the thread starts, so the port is known and `origin` is complete before
    // any request can arrive. The constructor returns only once the server runs, so a test may
    // connect at once.
    State(std::unique_ptr<httplib::Server> listener, const std::string& scheme) : server(std::move(listener)) {
        const auto handler = [this](const auto& request, auto& response) { Respond(request, response); };
        server->Get(".*", handler);
        server->Post(".*", handler);
        // Stopping waits for idle connections, so none is kept open.
        server->set_keep_alive_max_count(1);
        const int port = server->bind_to_any_port(Address);
        if (port < 0) throw std::runtime_error("No loopback port is free");
        origin = scheme + "://" + Address + ":" + std::to_string(port);
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    // Holds the lock for the lookup and the record, and copies the answer, because a content
    // provider runs after this method has returned and `Serve` may have replaced the entry by
    // then.
    void Respond(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, {request.headers.begin(), request.headers.end()}, request.body});
        const auto found = answers.find(request.path);
        const Answer answer = found != answers.end() ? found->second : Answer{.body = "Not found", .status = 404};

        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        if (!answer.stalls && !answer.breaksOff) return response.set_content(answer.body, ContentType);
        response.set_content_provider(
            answer.body.size(), ContentType,
            [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) { return SendInHalves(answer, sink); });
    }

    // Writes the whole body in one call: 5 bytes go out as 2 and then 3. The announced length is
    // the full one, so a client can tell that a broken-off body is short. `breaksOff` is tested
    // first and wins over `stalls`.
    bool SendInHalves(const Answer& answer, httplib::DataSink& sink) {
        const std::string& body = answer.body;
        const std::size_t half = body.size() / 2;
        sink.write(body.data(), half);
        if (answer.breaksOff) return false;
        std::unique_lock lock(mutex);
        releasing.wait(lock, [this] { return released; });
        // Unlocked before writing, so that a slow client does not hold up other requests.
        lock.unlock();
        return sink.write(body.data() + half, body.size() - half);
    }

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    bool released = false;
    std::condition_variable releasing;
    std::string origin;
    std::unique_ptr<httplib::Server> server;
    // Declared last and so destroyed first: it joins while the server, mutex and tables its
    // handlers use still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>(std::make_unique<httplib::Server>(), "http")) {}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key)
    : _state(std::make_unique<State>(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()), "https")) {
}

LoopbackServer::~LoopbackServer() {
    // A worker still waiting in `SendInHalves` would keep the server thread from ending, and the
    // join would hang.
    Release();
    _state->server->stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _state->origin + path;
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_state->mutex);
    _state->answers[path] = std::move(answer);
}

// Reads the file once, into memory; later changes to it are not served.
void LoopbackServer::ServeFile(const std::string& path, const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string());
    Serve(path, {.body = {std::istreambuf_iterator<char>(stream), {}}});
}

void LoopbackServer::Redirect(const std::string& path, const std::string& location) {
    Serve(path, {.status = 302, .headers = {{"Location", location}}});
}

void LoopbackServer::Release() {
    const std::scoped_lock lock(_state->mutex);
    _state->released = true;
    _state->releasing.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

std::vector<std::string> LoopbackServer::Log() const {
    std::vector<std::string> lines;
    // Goes through `Requests`, which locks and copies. Locking here as well would deadlock, as the
    // mutex is not recursive.
    for (const Request& request : Requests()) lines.push_back(request.method + " " + request.path);
    return lines;
}

} // namespace Testing
