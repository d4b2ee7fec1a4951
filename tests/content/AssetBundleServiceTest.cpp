/*
 * Runs the Pelmar bundle service, and in one test its Venturis twin, against a test server whose
 * request log is part of what is checked. A test serves bundles, starts the service with preload
 * entries written as settings text, waits until it is active and then compares assets, cached
 * copies, cache_references.json and logged messages. A copy's key is its URL together with its
 * version, so cache lookups name both. Launch restarts the app while stored files stay, which lets
 * a test tell a cached copy from a fresh download.
 */
#include <cstdlib>

#include "content/twins/AssetBundleService.h"
#include "engine/assets/BundleCache.h"
#include "engine/device/Storage.h"
#include "tests/content/ContentTest.h"
#include "tests/support/Damage.h"

namespace {
using namespace Pelmar;
using namespace Pelmar::Services;
using namespace Vantel;
using namespace testing;

class BundleService : public Testing::ContentTest {
public:
    // Doubled braces are fmt's escape for literal ones. A version of -1 asks for the latest by a
    // HEAD request, while 0 goes straight to the GET.
    std::string WebEntry(const std::string& path, int version) const {
        return fmt::format("{{Location: Web, Path: '{}', Version: {}}}", server.Url(path), version);
    }

    /// Starts the app anew, and runs the service's load phase.
    void Launch(const std::string& entries, bool online = true, const std::string& settings = {}) {
        // The network state is set before the service is added, so the preload already runs under
        // it. A failing ASSERT_TRUE ends only Launch, not the test that called it.
        Restart();
        SetOnline(online);
        bundles = Add<AssetBundleService>("_preloadBundles: [" + entries + "], " + settings);
        ASSERT_TRUE(Await([&] { return bundles->Active(); }));
    }

    // The date becomes the Last-Modified header, from which a latest version is worked out; the
    // note tells one edition of the bundle from the next.
    void Publish(std::string_view note, const std::string& date) {
        server.Serve("/android/Main.vantel3d",
                     {.body = BundleWith("main", note), .headers = {{"Last-Modified", date}}});
    }

    std::string Note() const { return bundles->LoadAsset<TextAsset>("Note")->Text(); }

    // Waits for the routine to end and returns what the failure callback received. If that was not
    // called, the default Error comes back, which WasThrown tells apart. Version 1 is the default,
    // so a cache lookup after it needs {url, 1}.
    Error LoadError(const std::string& path, int version = 1) {
        Error error;
        Await(bundles->LoadingBundle(
            path, [](const std::string&) {}, {}, [&](const Error& failure) { error = failure; }, version));
        return error;
    }

    Handle<AssetBundleService> bundles;
};

TEST_F(BundleService, ALatestVersionIsAskedForCachedAndDownloadedAgainOnlyWhenNewer) {
    // POSIX writes the offset with its sign reversed, so AAA-2 is two hours ahead of UTC. The
    // version is Last-Modified as seconds of local time: 86400 for 2 January plus 7200 gives the
    // 93600 expected below. Without a fixed zone that number would depend on the machine.
    setenv("TZ", "AAA-2", 1);
    tzset();
    const std::string entry = WebEntry("/{platform}/Main.vantel3d", -1);
    const std::string head = "HEAD /android/Main.vantel3d";
    const std::string get = "GET /android/Main.vantel3d";

    Publish("first", "Fri, 02 Jan 1970 00:00:00 GMT");
    Launch(entry);
    EXPECT_EQ(bundles->Status(), Status::Complete);
    EXPECT_EQ(bundles->Progress(), 1);
    EXPECT_EQ(Note(), "first");
    EXPECT_THAT(server.Log(), ElementsAre(head, get));
    EXPECT_EQ(StoredText("cache_references.json"), R"({"References":[{"Name":"main","Version":93600}]})");

    // Offline, the latest version cannot be asked for, so the copy from the launch before is used,
    // with a warning.
    Launch(entry, false);
    EXPECT_EQ(Note(), "first");
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "Issue obtaining latest headers: "), 1);
    // An unchanged date costs a HEAD and no GET. The two messages about the cache come from this
    // launch and the offline one.
    Launch(entry);
    EXPECT_EQ(TakeLogged("Loaded asset bundle successfully from cache ["), 2);
    EXPECT_THAT(server.Log(), ElementsAre(head, get, head));

    // One day later gives 172800 + 7200 = 180000, which is above the recorded 93600, so the HEAD
    // is followed by a GET. The version is found under MAIN although the reference is stored as
    // main.
    Publish("second", "Sat, 03 Jan 1970 00:00:00 GMT");
    Launch(entry);
    EXPECT_EQ(Note(), "second");
    EXPECT_THAT(server.Log(), ElementsAre(head, get, head, head, get));
    EXPECT_EQ(bundles->GetCachedVersion("MAIN"), 180000);
}

TEST_F(BundleService, DamagedReferencesAndADamagedCopyAreReplaced) {
    std::string note = "first";
    for (int i = 0; i < 100; ++i) note += fmt::format(", then {}", i);
    Publish(note, "");
    const std::string entry = WebEntry("/android/Main.vantel3d", 0);
    Launch(entry);
    // A byte flipped on the disk, which only the entry's checksum can tell.
    const auto copy = BundleCache::Find({server.Url("/android/Main.vantel3d"), 0}).value();
    Files::WriteAtomically(copy, Testing::DamagedEntry(Files::Read(copy), "0.bin"));
    // The list breaks off after its opening bracket and cannot be parsed. Together with the
    // damaged copy this must lead to one logged message, a second GET and a list written afresh,
    // not to a failed launch.
    Store("cache_references.json", "{\"References\":[");

    Launch(entry);
    EXPECT_EQ(Note(), note);
    EXPECT_THAT(server.Log(), ElementsAre("GET /android/Main.vantel3d", "GET /android/Main.vantel3d"));
    EXPECT_EQ(TakeLogged("Unable to read [cache_references.json]"), 1);
    EXPECT_EQ(StoredText("cache_references.json"), R"({"References":[{"Name":"main","Version":0}]})");
}

TEST_F(BundleService, AFailedEntryDoesNotStopThePreloadAndAPathIsAUrlOnlyByItsScheme) {
    // The folder is named http on purpose: a check for that prefix alone would take this stored
    // file for a web address.
    Store("http/local.vantel3d", BundleWith("local", "from a file"));
    Launch(WebEntry("/absent.vantel3d", -1) + ", {Location: StreamingAssets, Path: absent.vantel3d}, " +
           "{Location: PersistentDataPath, Path: http/local.vantel3d}");
    // Two of the three entries fail, yet the service becomes active and progress reaches 1. The
    // status is what still tells of the failures.
    EXPECT_EQ(bundles->Status(), Status::Error);
    EXPECT_EQ(bundles->Progress(), 1);
    EXPECT_EQ(Note(), "from a file");
    EXPECT_EQ(TakeLogged("Issue obtaining latest headers: HTTP status 404"), 1);
    EXPECT_EQ(TakeLogged("Error trying to resolve versioning on assets"), 1);
    EXPECT_EQ(TakeLogged("but it came back null! jar:file:"), 1);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "HTTP status 404"), 1);

    // The bundle name is the file name in lower case, so LOCAL matches the loaded local whatever
    // the folder. The load is dropped with a warning, and no error reaches the callback.
    EXPECT_FALSE(LoadError("/anywhere/LOCAL.vantel3d").WasThrown());
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "Aborting bundle load - Already Loaded - local"), 1);
}

TEST_F(BundleService, AFailedDownloadGivesItsErrorAndCachesNothing) {
    server.Serve("/page.vantel3d", {"<html>Sorry</html>"});
    server.Serve("/cut.vantel3d", {.body = BundleWith("cut", ""), .breaksOff = true});
    server.Serve("/stalled.vantel3d", {.body = BundleWith("stalled", ""), .stalls = true});
    // A properly written bundle whose timeline has a length of -1: BadFile has to cover bad
    // contents as well as a file that is no bundle.
    const Bytes unusable = BundleFile::Write(
        "unusable", {{"Assets/Story.timeline", {"Timeline", Data::FromJson(R"({"length": -1})"), {}}}});
    server.Serve("/unusable.vantel3d", {.body = std::string{AsText(unusable)}});
    // The progress limit of 10 is far below the request limit of 100, so a stalled transfer meets
    // it first.
    Launch("", true, "_requestTimeout: 100, _requestProgressTimeout: 10");

    const std::pair<std::string, ErrorType> cases[] = {
        {"absent", ErrorType::WebRequestFailed},    {"page", ErrorType::BadFile},
        {"unusable", ErrorType::BadFile},           {"cut", ErrorType::WebRequestFailed},
        {"stalled", ErrorType::ConnectionTimedOut}, {"offline", ErrorType::NoInternet}};
    for (const auto& [name, type] : cases) {
        SCOPED_TRACE(name);
        const std::string url = server.Url("/" + name + ".vantel3d");
        // Neither absent nor offline is served; the connection is what sets the two cases apart.
        SetOnline(name != "offline");
        EXPECT_EQ(LoadError(url).ErrorType, type);
        EXPECT_FALSE(BundleCache::Find({url, 1}));
        // The name must be free again after a failure, or the next load of that bundle would be
        // turned away as already in progress.
        EXPECT_FALSE(bundles->IsBundleDownloadInProgress(name));
        EXPECT_EQ(WebRequest::OpenNetworkTransfers(), 0);
        EXPECT_EQ(TakeLogged(LogLevel::Error, ""), 2);
    }
    EXPECT_TRUE(is_empty(Stored()));
    // Not even what was downloaded.
    EXPECT_TRUE(is_empty(std::filesystem::path{Storage::CacheFolder()} / "bundles"));
}

TEST_F(BundleService, APreloadEntryWaitsForSomeoneElsesDownloadHoweverLongItStalls) {
    server.Serve("/slow.vantel3d", {.body = BundleWith("slow", "at last"), .stalls = true});
    // Add stands in for Launch, which would wait here for a service that cannot become active
    // while the download stalls.
    bundles =
        Add<AssetBundleService>("_requestProgressTimeout: 1, _preloadBundles: [" + WebEntry("/slow.vantel3d", 1) + "]");
    int loads = 0;
    // One call downloads and the other is refused with a log line, so loads ends at 1.
    for (int i = 0; i < 2; ++i)
        bundles->LoadBundle(
            server.Url("/slow.vantel3d"), [&](auto) { ++loads; }, 1);
    // The stall lasts 5 against a progress limit of 1, and the preload entry has not given up.
    // After Release it finds the bundle already loaded, so the server sees a single request.
    RunFor(5);
    EXPECT_EQ(TakeLogged("Bundle download is already in progress "), 1);
    EXPECT_TRUE(bundles->IsBundleDownloadInProgress("slow"));

    server.Release();
    ASSERT_TRUE(Await([&] { return bundles->Active(); }));
    EXPECT_EQ(bundles->Status(), Status::Complete);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(server.Log().size(), 1u);
    EXPECT_EQ(TakeLogged("Already Loaded"), 1);
}

TEST_F(BundleService, RetryingMidDownloadStartsAgainAndEndsActive) {
    server.Serve("/slow.vantel3d", {.body = BundleWith("slow", "at last"), .stalls = true});
    bundles = Add<AssetBundleService>("_preloadBundles: [" + WebEntry("/slow.vantel3d", 1) + "]");
    // Waiting for the first request puts Retry in the middle of the download. The second request
    // in the log shows that the work starts over.
    ASSERT_TRUE(Await([&] { return !server.Log().empty(); }));
    bundles->Retry();
    server.Release();
    ASSERT_TRUE(Await([&] { return bundles->Active(); }));
    EXPECT_EQ(Note(), "at last");
    EXPECT_EQ(server.Log().size(), 2u);
}

TEST_F(BundleService, ClearingTakesTheCopiesWithTheReferences) {
    std::string entries;
    for (const std::string name : {"a", "b", "c"}) {
        server.Serve("/" + name + ".vantel3d", {BundleWith(name, "")});
        // The slash in the query must not count as part of the path: the bundle name is a, not y.
        // The copy is kept under the whole URL, query included.
        entries += WebEntry("/" + name + ".vantel3d?key=x/y", 7) + ",";
    }
    Launch(entries);
    const auto cached = [&](const std::string& name) {
        return BundleCache::Find({server.Url("/" + name + ".vantel3d?key=x/y"), 7}).has_value();
    };
    EXPECT_EQ(AssetBundleService::GetBundleFromUri(server.Url("/a.vantel3d?key=x/y")), "a");

    EXPECT_TRUE(bundles->ClearCache("A"));
    // A list names the bundles to keep. With a gone, keeping b and c removes nothing and gives
    // false; keeping c alone removes b and gives true.
    EXPECT_FALSE(bundles->ClearCache(std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(bundles->ClearCache(std::vector<std::string>{"c"}));
    // The extra parentheses stop the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_THAT((std::array{cached("a"), cached("b"), cached("c")}), ElementsAre(false, false, true));
    EXPECT_EQ(StoredText("cache_references.json"), R"({"References":[{"Name":"c","Version":7}]})");

    AssetBundleService::ClearCache();
    EXPECT_FALSE(cached("c"));
    EXPECT_TRUE(is_empty(Stored()));
    // The running service still answers true, so IsCached is no proof of a copy on the disk.
    EXPECT_TRUE(bundles->IsCached("c"));
}

TEST_F(BundleService, AssetsAreFoundInAnyLoadedBundle) {
    AddAsset("Assets/Texts/A.txt", "a", "texts");
    AddAsset("Assets/Texts/B.txt", "b", "texts");
    bundles = Add<AssetBundleService>();
    // MyAssets/x already contains Assets/ and stays as it is. The comparison minds case, so
    // assets/x gets the prefix.
    EXPECT_EQ(bundles->PreparePath("MyAssets/x"), "MyAssets/x");
    EXPECT_EQ(bundles->PreparePath("assets/x"), "Assets/assets/x");

    Testing::Received<Shared<TextAsset>, Error> text;
    // The prepared path Assets/texts/a finds Assets/Texts/A.txt: the lookup ignores case, and the
    // extension may be left out.
    Finish(bundles->LoadingAsset<TextAsset>("texts/a", text.Callback()));
    EXPECT_EQ(text.result->Text(), "a");
    Finish(bundles->LoadingAsset<TextAsset>("Texts/C", text.Callback()));
    EXPECT_EQ(text.error.ErrorMsg(), "Assets/Texts/C The value expected does not exist");
    Testing::Received<Shared<Template>, Error> other;
    Finish(bundles->LoadingAsset<Template>("Texts/A", other.Callback()));
    EXPECT_THAT(other.error.ErrorMsg(), StartsWith("Assets/Texts/A as type Template "));

    std::string heard;
    const auto join = [&](const std::vector<Shared<TextAsset>>& all) {
        for (const auto& asset : all) heard += asset->Text();
    };
    Finish(bundles->LoadingAssets<TextAsset>("TEXTS", join));
    EXPECT_TRUE(bundles->UnloadBundle("Texts", true));
    Finish(bundles->LoadingAssets<TextAsset>("TEXTS", join, {}, [&](const std::string& error) { heard += error; }));
    EXPECT_EQ(heard, "abUnable to find a loaded Asset Bundle with named texts");
}

TEST_F(BundleService, SavedAssetsStayInTheStoreAndAreNeverOverwritten) {
    AddAsset("Assets/A.txt", "a", "texts");
    AddAsset("Assets/B.txt", "b", "texts");
    bundles = Add<AssetBundleService>();
    EXPECT_EQ(bundles->SaveAsset("A", "/sets\\a.txt"), Stored("sets/a.txt"));
    // Both names come down to sets/a.txt, as the leading slash is dropped and the backslash
    // becomes a separator. The path is returned although the file keeps its old text, so it does
    // not prove that anything was written.
    EXPECT_EQ(bundles->SaveAsset("B", "sets/a.txt"), Stored("sets/a.txt"));
    EXPECT_EQ(StoredText("sets/a.txt"), "a");

    std::vector<std::string> saved;
    // A name that leads out of the store is reported to the callback as an empty path. The steps
    // let both callbacks run before the comparison.
    for (const char* name : {"b.txt", "../b.txt"}) bundles->SaveAsset("B", name, [&](auto at) { saved.push_back(at); });
    Step(2);
    EXPECT_THAT(saved, ElementsAre(Stored("b.txt"), ""));
    EXPECT_FALSE(exists(Stored("../b.txt")));
    EXPECT_EQ(TakeLogged("InvalidAccess"), 1);
}

TEST_F(BundleService, TheVenturisCopyReportsTextsAndUnloadsEverythingWhenItGoes) {
    AddAsset("Assets/A.txt", "a", "texts");
    AddAsset("Resources/Texts/R.txt", "r");
    const auto twin = Add<Venturis::AssetBundleService>();
    std::vector<std::string> heard;
    const auto keep = [&](const std::string& text) { heard.push_back(text); };

    // Failures arrive here as plain text, so one callback can gather texts and errors in the order
    // they happen.
    twin->LoadAsset<TextAsset>("B", {}, {}, keep);
    twin->LoadAsset<TextAsset>("A", [&](const Shared<TextAsset>& asset) { keep(asset->Text()); });
    Step();
    Await(twin->LoadingBundle(server.Url("/absent.vantel3d"), keep, {}, keep, 1));
    EXPECT_THAT(heard,
                ElementsAre("Unable to find a loaded Asset Bundle with that name. [Assets/B]", "a", "HTTP status 404"));
    EXPECT_EQ(TakeLogged(LogLevel::Error, ""), 3);

    // Both calls find Resources/Texts/R.txt, the twin from a path under Assets/ and the Pelmar
    // service from one under Assets/Data/. The .json ending does not matter.
    EXPECT_TRUE(twin->LoadResourceAsset<TextAsset>("Assets/Texts/R.json"));
    EXPECT_TRUE(AssetBundleService::LoadResourceAsset<TextAsset>("Assets/Data/Texts/R.json"));

    twin->Destroy();
    Step();
    EXPECT_THAT(Bundles::Loaded(), IsEmpty());
}

} // namespace
