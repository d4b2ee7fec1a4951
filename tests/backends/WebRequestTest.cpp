/*
 * Runs web requests from end to end, with the curl client talking to a server on the loopback
 * interface or reading local files. A test tells the server what to answer, sends its request,
 * usually with `Fetch`, which steps the engine until the request is done, and checks what the
 * request then reports. The fixture stops the engine in its destructor, while the client and the
 * server still exist.
 */
#include <thread>

#include "backends/curl/CurlHttpClient.h"
#include "engine/device/DeviceState.h"
#include "engine/device/Storage.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Vantel;
using namespace testing;
using Testing::LoopbackServer;

namespace {

class WebRequestTest : public Testing::EngineTest {
protected:
    WebRequestTest() { engine->Attach<HttpClient>(curl); }
    ~WebRequestTest() override { StopEngine(); }

    /// A server answers in real time.
    void WaitFor(const std::function<bool()>& condition) {
        ASSERT_TRUE(RunUntil(
            [&] {
                // Gives the server a moment of real time between two checks; the engine's own time
                // could otherwise run out before an answer has come.
                std::this_thread::sleep_for(std::chrono::milliseconds{1});
                return condition();
            },
            600));
    }

    // Returns the request once it is done, which a failed one is too, so callers have to look at
    // its error or status.
    Shared<WebRequest> Fetch(Shared<WebRequest> request) {
        request->Send();
        WaitFor([&] { return request->Done(); });
        return request;
    }
    Shared<WebRequest> Fetch(std::string url) { return Fetch(WebRequest::Get(std::move(url))); }

    CurlHttpClient curl;
    LoopbackServer server;
};

TEST_F(WebRequestTest, ARedirectEndsWithTheLastAnswerAndItsUrl) {
    server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}, {"X-Hop", "first"}}});
    server.Serve("/new", {.body = "hello", .headers = {{"Last-Modified", "today"}}});

    const auto request = Fetch(server.Url("/old"));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "hello");
    EXPECT_EQ(request->Url(), server.Url("/new"));
    // Header names are found whatever their case.
    EXPECT_EQ(request->Header("last-modified"), "today");
    // The first answer alone sent this header, so finding it would mean that the headers of the
    // two answers had been mixed.
    EXPECT_EQ(request->Header("X-Hop"), std::nullopt);
}

TEST_F(WebRequestTest, HeadersAndFormsReachTheServerAndHeadHasNoBody) {
    server.Serve("/api", {.body = "12345"});
    const auto post = WebRequest::Post(server.Url("/api"), {{"a b", "1&2"}, {"c", "é"}});
    post->SetHeader("X-Token", "old");
    // The same name in another case replaces the earlier value instead of adding a second header.
    post->SetHeader("x-token", "new");
    // The line break would begin a header of its own, here a second `Host`. The refused call
    // leaves the request as it was, and it is sent below.
    EXPECT_THROW(post->SetHeader("X-Bad", "a\r\nHost: elsewhere"), std::invalid_argument);
    Fetch(post);
    const auto head = Fetch(WebRequest::Head(server.Url("/api")));

    EXPECT_THAT(server.Log(), ElementsAre("POST /api", "HEAD /api"));
    // A space becomes a plus, the `&` inside a value becomes %26 so that it does not divide the
    // form, and the é is sent as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(server.Requests().at(0).body, "a+b=1%262&c=%C3%A9");
    EXPECT_THAT(server.Requests().at(0).headers,
                AllOf(Contains(Pair("x-token", "new")), Not(Contains(Pair(_, "old")))));
    // The length is that of the body which a GET would bring, though none is sent.
    EXPECT_EQ(head->Header("Content-Length"), "5");
    EXPECT_THAT(head->Body(), IsEmpty());
}

TEST_F(WebRequestTest, AnErrorStatusIsAnHttpErrorWhoseBodyCanBeRead) {
    // Nothing is served at this path, so the server answers with its own 404 and text.
    const auto request = Fetch(server.Url("/missing"));
    EXPECT_TRUE(request->IsHttpError());
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->Status(), 404);
    EXPECT_EQ(request->Text(), "Not found");
}

TEST_F(WebRequestTest, WhatCannotBeFetchedWholeAndSafelyIsANetworkError) {
    Files::WriteAtomically(folder / "secret", AsBytes("secret"));
    // The file exists, so only a refusal to follow a redirect from the network to the disk makes
    // this one fail.
    server.Redirect("/to-file", "file://" + (folder / "secret").string());
    server.Redirect("/loop", "/loop");
    server.Serve("/big", {.body = std::string(2000, 'x')});
    server.Serve("/slow", {.body = "12345678", .stalls = true});

    // In order: a redirect to a file, a redirect to itself, a body one byte over its limit, an
    // answer that never ends, a port that nobody should be listening on, a scheme that is not
    // supported, and no URL. The part of a body that did arrive must not be handed out either.
    for (const HttpRequest& wanted : std::vector<HttpRequest>{{.url = server.Url("/to-file")},
                                                              {.url = server.Url("/loop")},
                                                              {.url = server.Url("/big"), .maxBodySize = 1999},
                                                              {.url = server.Url("/slow"), .timeout = 1},
                                                              {.url = "http://127.0.0.1:1/"},
                                                              {.url = "ftp://127.0.0.1/"},
                                                              {.url = ""}}) {
        const auto request = Fetch(MakeShared<WebRequest>(wanted));
        EXPECT_TRUE(request->IsNetworkError()) << wanted.url;
        EXPECT_THAT(request->Body(), IsEmpty()) << wanted.url;
    }
}

TEST_F(WebRequestTest, ABodyCanGoToAFileWhichGoesAgainIfTheTransferFails) {
    server.Serve("/whole", {.body = std::string(100'000, 'w')});
    server.Serve("/big", {.body = std::string(2000, 'x')});
    server.Serve("/cut", {.body = std::string(2000, 'c'), .breaksOff = true});
    server.Serve("/slow", {.body = std::string(2000, 's'), .stalls = true});
    const std::string file = (folder / "body").string();

    const auto whole = WebRequest::Get(server.Url("/whole"));
    whole->SetBodyFile(file);
    Fetch(whole);
    EXPECT_EQ(whole->Error(), "");
    // The body goes to the file instead of to memory, but its size is still reported.
    EXPECT_THAT(whole->Body(), IsEmpty());
    EXPECT_EQ(whole->BodySize(), 100'000u);
    EXPECT_EQ(AsText(Files::Read(file)), std::string(100'000, 'w'));

    const std::pair<HttpRequest, std::string> failures[] = {
        {{.url = server.Url("/big"), .maxBodySize = 1999}, "longer than 1999 bytes"},
        {{.url = server.Url("/cut")}, ""},
        {{.url = server.Url("/slow"), .stallTimeout = 1}, "Operation too slow"},
        {{.url = server.Url("/whole"), .bodyFile = (folder / "no/such/folder").string()}, "No such file"},
    };
    // Taken by copy, since the request may still be given its file below.
    for (auto [wanted, reason] : failures) {
        // These share the file of the download that succeeded. The first of them therefore starts
        // with an old, complete file in place, and even that must be gone after the failure.
        if (wanted.bodyFile.empty()) wanted.bodyFile = file;
        const auto request = Fetch(MakeShared<WebRequest>(wanted));
        EXPECT_TRUE(request->IsNetworkError()) << wanted.url;
        EXPECT_THAT(request->Error(), HasSubstr(reason));
        EXPECT_FALSE(std::filesystem::exists(wanted.bodyFile)) << wanted.url;
    }
    server.Release();
}

TEST_F(WebRequestTest, ATransferReportsProgressAndEndsWhenAbortedDroppedOrOffline) {
    server.Serve("/slow", {.body = "12345678", .stalls = true});
    std::vector<Shared<WebRequest>> requests;
    for (int i = 0; i < 3; ++i) {
        requests.push_back(WebRequest::Get(server.Url("/slow")));
        requests.back()->Send();
        // The server sends 4 of the 8 bytes and then stalls, so progress stays at 0.5. Waiting for
        // it makes sure that the transfer is under way before it is ended.
        WaitFor([&] { return requests.back()->Progress() == 0.5f; });
    }
    EXPECT_EQ(WebRequest::OpenNetworkTransfers(), 3);

    // Takes effect at once, without a step of the engine.
    requests[0]->Abort();
    EXPECT_TRUE(requests[0]->IsNetworkError());
    // The list held the last reference, and dropping that ends the transfer as well: of three, one
    // is left.
    requests[1] = nullptr;
    EXPECT_EQ(WebRequest::OpenNetworkTransfers(), 1);

    DeviceState::Current().online = false;
    // Being offline is noticed in a step, unlike the abort above.
    Step();
    EXPECT_TRUE(requests[2]->IsNetworkError());
    EXPECT_EQ(WebRequest::OpenNetworkTransfers(), 0);
}

TEST_F(WebRequestTest, ACertificateMustBeTrustedAndNameTheServer) {
    const auto certificate = folder / "certificate.pem";
    const auto key = folder / "key.pem";
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        certificate.string(), key.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    LoopbackServer secure{certificate, key};
    secure.Serve("/", {.body = "safe"});
    // The client has not been told of this certificate yet, and no known authority has signed it.
    EXPECT_TRUE(Fetch(secure.Url("/"))->IsNetworkError());

    // Assigned in place, because the engine is attached to this very object.
    curl = CurlHttpClient{certificate};
    EXPECT_EQ(Fetch(secure.Url("/"))->Text(), "safe");
    const std::string port = secure.Url().substr(secure.Url().rfind(':'));
    // The same server with the same certificate, reached by a name that the certificate does not
    // contain.
    EXPECT_TRUE(Fetch("https://localhost" + port)->IsNetworkError());
}

TEST_F(WebRequestTest, LocalUrlsReadFilesButNoneOutsideThePackage) {
    // Just the path of a package is set; the files to be read lie loose in the `streaming` folder
    // beside it.
    DeviceState::Current().packageFile = folder / "app/package.vantel3d";
    // Files on the disk have to be readable without a network.
    DeviceState::Current().online = false;
    Files::WriteAtomically(folder / "app/streaming/a b.txt", AsBytes("packed"));
    Files::WriteAtomically(folder / "app/secret", AsBytes("secret"));
    const std::string streaming = Storage::StreamingFolder();

    EXPECT_THAT(streaming, StartsWith("jar:file:///"));
    EXPECT_EQ(Fetch(streaming + "/a b.txt")->Text(), "packed");
    // A file URL has its escapes decoded, so %20 finds the name with a space; the URL above may
    // contain the space as it is.
    EXPECT_EQ(Fetch("file://" + (folder / "app/streaming/a%20b.txt").string())->Text(), "packed");
    // A missing file, the folder itself, a path that climbs out of it and an absolute path to an
    // existing file all get the same 404, so the answer does not tell whether something exists
    // outside.
    for (const std::string& path :
         std::vector<std::string>{"/missing", "/", "/../secret", "/" + (folder / "app/secret").string()}) {
        EXPECT_EQ(Fetch(streaming + path)->Status(), 404) << path;
    }
}

} // namespace
