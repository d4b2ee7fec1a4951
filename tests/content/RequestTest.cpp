/*
 * Runs downloads, header requests and API calls against the loopback server, and checks both what
 * callers receive and which requests reached the server. Results are gathered in the order in
 * which callbacks run, so tests address them by index. Downloads of a URL that is already in
 * flight share its request, while API calls and HEAD requests go out on their own.
 */
#include "content/twins/RequestServices.h"
#include "engine/assets/Bundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "tests/content/ContentTest.h"

namespace {
using namespace Pelmar;
using namespace Pelmar::Services;
using namespace Vantel;
using namespace testing;
using Testing::Received;

class Requests : public Testing::ContentTest {
public:
    auto Keep() {
        return [this](const Shared<IFileRequestResult>& result) { results.push_back(result); };
    }

    Handle<VantelFileRequestService> files = Add<VantelFileRequestService>();
    std::vector<Shared<IFileRequestResult>> results;
};

TEST_F(Requests, DownloadsOfOneUrlShareOneRequestEvenWhenRedirectedOrWhenACallerThrows) {
    server.Redirect("/old", "/new");
    server.Serve("/new", {"body"});
    const std::string url = server.Url("/old");

    // The first caller decides the shared request: its header is the one sent. Its exception must
    // be logged without keeping the result from the other two callers.
    files->Download(url, [](const auto&) { throw std::runtime_error("careless caller"); }, {}, {{"X-Who", "first"}});
    files->Download<Texture>(url, Keep(), {}, {{"X-Who", "second"}});
    // A download counts as running only once the engine has made a step.
    EXPECT_FALSE(files->IsDownloading(url));
    Step();
    EXPECT_TRUE(files->IsDownloading(url));
    Await(files->Download(url, Keep()));

    EXPECT_THAT(server.Log(), ElementsAre("GET /old", "GET /new"));
    EXPECT_EQ(server.Requests()[0].headers.at("X-Who"), "first");
    EXPECT_EQ(TakeLogged("careless caller"), 1);
    // Two results for three callers, since the first callback threw and kept nothing.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0]->URL(), server.Url("/new"));
    // This caller asked for a texture but joined a request made without that type, so the file
    // cannot be had as one.
    EXPECT_THROW(results[0]->GetFile<Texture>(), std::logic_error);
    EXPECT_THROW(results[0]->GetFile<int>(), NotSupported);
    EXPECT_FALSE(files->IsDownloading(url));

    // Disposing of one caller's request must leave the other's data usable, as the last line
    // checks.
    results[0].As<VantelFileRequestResult>()->DisposableRequest.Dispose();
    EXPECT_EQ(results[0]->Error().ErrorType, ErrorType::InvalidState);
    EXPECT_THAT(results[0]->Data(), IsEmpty());
    EXPECT_EQ(results[1]->GetFile<TextAsset>()->Text(), "body");
}

TEST_F(Requests, ADownloadDoesNotJoinAHeadAndEveryPostIsSent) {
    server.Serve("/file", {"12345"});
    const std::string url = server.Url("/file");
    Received<int, Error> size;
    files->GetFileSize(url, size.Callback());
    files->Download(url, Keep());

    const auto api = Add<VantelApiRequestService>();
    std::vector<std::string> payloads;
    const auto keep = [&](const Shared<IApiRequestResult>& result) {
        payloads.push_back(result->GetPayload<std::string>());
    };
    api->Get(url, keep, {});
    api->Post(url, {{"n", "1 & 2"}}, keep, {});
    api->Post(url, {{"n", "3"}}, keep, {});
    // All five requests are under way together, so the order of their arrival is not fixed and is
    // not checked below.
    ASSERT_TRUE(Await([&] { return size.calls == 1 && results.size() == 1 && payloads.size() == 3; }));

    EXPECT_EQ(size.result, 5);
    EXPECT_EQ(results[0]->Data(), ToBytes("12345"));
    EXPECT_THAT(payloads, Each("12345"));
    std::vector<std::string> sent;
    for (const auto& request : server.Requests()) sent.push_back(request.method + request.body);
    // Form encoding turns "1 & 2" into 1+%26+2; a bare & would separate two fields.
    EXPECT_THAT(sent, UnorderedElementsAre("HEAD", "GET", "GET", "POSTn=1+%26+2", "POSTn=3"));
}

TEST_F(Requests, CancellingFromAProgressReportCompletesEveryCallerOnce) {
    // The reply is made to stall so that Cancel, and not the end of the body, finishes the
    // download.
    server.Serve("/slow", {.body = "0123456789", .stalls = true});
    const std::string url = server.Url("/slow");
    int lateReports = 0;
    files->Download(url, Keep(), [&](float progress) {
        if (progress >= 0.5f) files->Cancel(url);
    });
    // Counts progress reports that come after a result was delivered, which must not happen.
    Await(files->Download(url, Keep(), [&](float) { lateReports += !results.empty(); }));
    // Further steps give a second completion or a late report the chance to show up.
    Step(3);

    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]->Error().ErrorType, ErrorType::WebRequestFailed);
    EXPECT_EQ(lateReports, 0);
    EXPECT_FALSE(files->IsDownloading(url));
}

TEST_F(Requests, ABodyThatIsNotOfTheKindAskedForFailsItsDownload) {
    server.Serve("/bundle", {BundleWith("good", "hello")});
    server.Serve("/text", {"no asset"});
    Await(files->Download<Bundle>(server.Url("/bundle"), Keep()));
    EXPECT_EQ(results.at(0)->GetFile<Bundle>()->Name(), "good");

    Await(files->Download<Bundle>(server.Url("/text"), Keep()));
    Await(files->Download<Texture>(server.Url("/text"), Keep()));
    Await(files->Download<AudioClip>(server.Url("/text"), Keep()));
    // Index 0 is the good bundle; 1 to 3 are the plain text asked for as a bundle, a texture and a
    // sound.
    for (const int i : {1, 2, 3}) EXPECT_EQ(results.at(i)->Error().ErrorType, ErrorType::WebRequestFailed) << i;

    // A sound is asked for by the type that its file's name promises, and told apart by its content.
    for (const char* path : {"/a.MP3", "/a.mp4", "/a.wav", "/a.ogg"}) server.Serve(path, {"no sound"});
    for (const char* path : {"/a.MP3", "/a.mp4", "/a.wav", "/a.ogg"}) {
        Await(files->Download<AudioClip>(server.Url(path), Keep()));
    }
    // The extension is matched without regard to case, and .mp4 is asked for as MPEG too. For .ogg
    // the message names no type.
    EXPECT_THAT(results.at(4)->Error().ErrorMsg(), HasSubstr("no sound file of the type MPEG at"));
    EXPECT_THAT(results.at(5)->Error().ErrorMsg(), HasSubstr("no sound file of the type MPEG at"));
    EXPECT_THAT(results.at(6)->Error().ErrorMsg(), HasSubstr("no sound file of the type WAV at"));
    EXPECT_THAT(results.at(7)->Error().ErrorMsg(), HasSubstr("no sound file at"));
}

TEST_F(Requests, HeadersAreReadByType) {
    server.Serve("/dated", {.headers = {{"Last-Modified", "Sun, 06 Nov 1994 08:49:37 GMT"}}});
    server.Serve("/undated", {.headers = {{"Last-Modified", "lately"}}});
    Received<DateTime, Error> date;
    Await(files->GetLastModified(server.Url("/dated"), date.Callback()));
    // The header is in GMT and the service answers in local time, so converting the expected value
    // as well makes this hold in any time zone.
    EXPECT_EQ(date.result, DateTime::From(1994, 11, 6, 8, 49, 37).ToLocalTime());
    Await(files->GetLastModified(server.Url("/undated"), date.Callback()));
    // An unreadable date gives the default value, which replaces the date received before in the
    // same object.
    EXPECT_EQ(date.result, DateTime{});
    Await(files->GetLastModified(server.Url("/none"), date.Callback()));
    EXPECT_EQ(date.error.ErrorMsg(), "[404] at " + server.Url("/none") + " ");

    Shared<Venturis::IHeaderRequestResult> head;
    Await(Add<Venturis::VantelApiRequestService>()->Head(server.Url("/undated"), [&](auto got) { head = got; }, {}));
    // The server sent the name as Last-Modified, so the look-up ignores case.
    EXPECT_EQ(head->GetHeader<std::string>("last-modified"), "lately");
    EXPECT_THROW(head->GetHeader<int>("Last-Modified"), NotSupported);
    // A header that is absent gives the default and a log entry, whereas one that is present but
    // cannot be read as the type throws.
    EXPECT_EQ(head->GetHeader<int>("Age"), 0);
    EXPECT_EQ(TakeLogged("Request does not contain header [Age]"), 1);
}

} // namespace
