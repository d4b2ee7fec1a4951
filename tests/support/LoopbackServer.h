#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free loopback port, on threads of its own. A path without an answer gives 404.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers;
        /// Sends half of the body, and the rest only after `Release`.
        bool stalls = false;
        /// Sends half of the body, and closes the connection.
        bool breaksOff = false;
    };

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    /// Speaks https, with these PEM files.
    LoopbackServer(const std::filesystem::path& certificate, const std::filesystem::path& key);
    ~LoopbackServer();

    /// `path` begins with a slash.
    std::string Url(const std::string& path = "") const;

    /// Sets the answer to GET, HEAD and POST of a path.
    void Serve(const std::string& path, Answer answer);
    void ServeFile(const std::string& path, const std::filesystem::path& file);
    void Redirect(const std::string& path, const std::string& location);

    /// Lets every stalled answer finish, now and from now on.
    void Release();

    std::vector<Request> Requests() const;
    /// The requests so far, each as "GET /path".
    std::vector<std::string> Log() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Testing
