/*
 * Runs the development loader against a local server and a real folder, and checks how it gets its
 * files and hands over to the next scenes. StartLoader builds a start scene around the loader,
 * which wants one bundle and one text file. A test decides beforehand what is stored and what is
 * served, then changes what is served while the loader retries. Await lets real transfers keep up
 * with the engine's time, and ExpectHandOver checks the common ending.
 */
#include <thread>

#include "backends/curl/CurlHttpClient.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/DeviceState.h"
#include "engine/device/Storage.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordingJava.h"

using namespace Vantel;
using namespace testing;

namespace {

class DevelopmentLoaderTest : public Testing::EngineTest {
protected:
    DevelopmentLoaderTest() {
        engine->Attach<JavaRuntime>(java);
        engine->Attach<HttpClient>(curl);
        java.Answer("com.pelmarwerk.core.NativeShare.isSpaceAvailable", true);
        // The scenes that the loader is told to load must exist as assets.
        for (const std::string scene : {"First", "Second"}) AddAsset(scene + ".yaml", "type: Scene");
    }
    // The body runs before the members are destroyed, so the engine stops while the Java recorder,
    // the HTTP client and the server still exist.
    ~DevelopmentLoaderTest() override { StopEngine(); }

    // `services` is the namespace of the two file services and `more` adds members to the loader.
    // After formatting, the first file reads "{0}/art.vantel3d": that placeholder is left for the
    // loader, which turns it into "android/art.vantel3d".
    void StartLoader(std::string_view services, std::string_view loader, std::string_view more = {}) {
        AddAsset("Start.yaml", fmt::format(R"(
            type: Scene
            children:
              - {{{0}.FileService: {{}}, {0}.VantelFileRequestService: {{}}}}
              - {{name: Bar, RectTransform: {{anchorMin: 0, anchorMax: [0, 1]}}}}
              - {1}: {{_url: "{2}", _files: ["{{0}}/art.vantel3d", notes.txt], _scenesToLoad: [First, Second], {3}}})",
                                           services, loader, server.Url(), more));
        Scenes::Load("Start", Scenes::Role::Active);
        Step();
    }

    // Puts an intact bundle without assets where the loader looks first, so that only notes.txt
    // has to come from the server.
    static void StoreBundle() {
        Files::WriteAtomically(Storage::PersistentFolder() + "/android/art.vantel3d", BundleFile::Write("art", {}));
    }

    /// In real time while the server is at work.
    bool Await(const std::function<bool()>& condition) {
        return RunUntil([&] {
            // The engine's clock can run ahead of the real one. Without the pause, its steps could
            // be used up before a transfer had time to finish.
            if (WebRequest::OpenNetworkTransfers() > 0) std::this_thread::sleep_for(std::chrono::milliseconds{15});
            return condition();
        });
    }

    void ExpectHandOver() {
        // The start scene goes away only once the loader is done, so the checks below see the
        // final state: both scenes loaded and the bundle released.
        ASSERT_TRUE(Await([] { return !Scenes::IsLoaded("Start"); }));
        EXPECT_THAT(Scenes::LoadedNames(), IsSupersetOf({"First", "Second"}));
        EXPECT_THAT(Bundles::Loaded(), IsEmpty());
    }

    Testing::RecordingJava java;
    CurlHttpClient curl;
    Testing::LoopbackServer server;
};

TEST_F(DevelopmentLoaderTest, AMissingFileIsFetchedAndAFailedDownloadTriedAgainAfterASecond) {
    StoreBundle();
    StartLoader("Pelmar.Services", "DevelopmentLoaderController", "_progress: Bar");
    ASSERT_TRUE(Await([this] { return TakeLogged(LogLevel::Error, "404") > 0; }));
    EXPECT_THAT(Bundles::Loaded(), SizeIs(1));
    // One of the two files is there, which fills at least half of the bar.
    EXPECT_GE(Find<RectTransform>("Bar")->AnchorMax().x, 0.5f);

    // Served from now on, but the loader is not to ask before its second is over: after 0.9
    // seconds the log still holds the one failed request.
    server.Serve("/notes.txt", {"hello"});
    RunFor(0.9f);
    EXPECT_THAT(server.Log(), SizeIs(1));
    ExpectHandOver();
    // Two requests in all, and none for the bundle, which came from storage.
    EXPECT_THAT(server.Log(), ElementsAre("GET /notes.txt", "GET /notes.txt"));
    EXPECT_EQ(std::filesystem::file_size(Storage::PersistentFolder() + "/notes.txt"), 5);
    EXPECT_EQ(TakeLogged("Using cached asset: android/art.vantel3d"), 1);
}

// No `_progress` is given here, so the loader has to run without a bar.
TEST_F(DevelopmentLoaderTest, WithoutItsBarTheLoaderLoadsAllTheSame) {
    StoreBundle();
    server.Serve("/notes.txt", {"hello"});
    StartLoader("Pelmar.Services", "DevelopmentLoaderController");
    ExpectHandOver();
}

TEST_F(DevelopmentLoaderTest, TheTwinWaitsForTheNetworkBeforeAllElse) {
    StoreBundle();
    server.Serve("/notes.txt", {"hello"});
    // Set before the loader starts. Even the stored bundle, which needs no network, must stay
    // unloaded while offline.
    DeviceState::Current().online = false;
    StartLoader("Pelmar.Venturis", "Pelmar.Venturis.DevelopmentLoaderController");
    RunFor(1);
    EXPECT_THAT(Bundles::Loaded(), IsEmpty());
    EXPECT_EQ(TakeLogged("SIMULATING BUNDLES: False"), 1);
    DeviceState::Current().online = true;
    ExpectHandOver();
}

TEST_F(DevelopmentLoaderTest, ABundleThatIsNotWholeIsNeitherKeptNorUsedButFetchedAgain) {
    const std::string stored = Storage::PersistentFolder() + "/android/art.vantel3d";
    // Both sources are bad at first: the stored file is damaged, and the server answers with a
    // page in place of the bundle. The first warning below is about the download, the second about
    // the stored copy.
    Files::WriteAtomically(stored, AsBytes("damaged since it was stored"));
    server.Serve("/notes.txt", {"hello"});
    server.Serve("/android/art.vantel3d", {"<html>Sorry</html>"});
    StartLoader("Pelmar.Venturis", "Pelmar.Venturis.DevelopmentLoaderController");
    ASSERT_TRUE(Await([this] { return TakeLogged(LogLevel::Warning, "is not whole, and is fetched again") > 0; }));
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "[android/art.vantel3d] cannot be loaded, and is fetched again"), 1);
    // The bad copy was removed and the bad download was not put in its place, so a later start
    // cannot pick up either.
    EXPECT_FALSE(std::filesystem::exists(stored));

    // A sound bundle is served while the loader is still retrying, and has to end up on disk byte
    // for byte.
    const Bytes art = BundleFile::Write("art", {});
    server.Serve("/android/art.vantel3d", {std::string{AsText(art)}});
    ExpectHandOver();
    EXPECT_EQ(Files::Read(stored), art);
    // Takes any further warnings of this kind out of the log; their number is not checked.
    TakeLogged(LogLevel::Warning, "is not whole, and is fetched again");
    // What the module reloads to start again.
    EXPECT_EQ(Scenes::ActiveName(), "First");
}

} // namespace
