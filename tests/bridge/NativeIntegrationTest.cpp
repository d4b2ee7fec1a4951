/*
 * Runs the bridge between a Java host and a module the way a host does: a configuration goes in as
 * text, bundles are read or downloaded, scenes are loaded, and the host is told that the module
 * opened or closed. Java calls are recorded, while downloads go through the real curl client to a
 * server on the same machine. Most tests begin with StartBridge, which checks the ready call and
 * clears the record, so that later calls belong to the opening. Loaded bundles, stored settings
 * and scenes show what an opening left behind.
 */
#include <thread>

#include "backends/curl/CurlHttpClient.h"
#include "bridge/NativeIntegration.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/device/Storage.h"
#include "engine/input/InputFeed.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/StoredSettings.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordingJava.h"

using namespace Vantel;
using namespace testing;
using VantelWrapper::NativeIntegration;

namespace {

class BridgeTest : public Testing::EngineTest {
protected:
    /// A stall is measured on the engine's clock, which a test runs far faster than a download goes, so that a limit
    /// would end downloads that a loaded machine serves late: only the test of stalls sets one.
    explicit BridgeTest(int stallTimeout = 0) {
        engine->Attach<JavaRuntime>(java);
        engine->Attach<HttpClient>(curl);
        // The bridge's four events are wired to two flags that the tests can read: Overlay is on
        // while a module loads or unloads, and Notice goes on after a failure. Nothing here
        // switches Notice off again.
        AddAsset("VantelWrapper.yaml", R"(
            type: Scene
            children:
              - name: Bridge
                VantelWrapper.NativeIntegration:
                  _stallTimeout: )" + std::to_string(stallTimeout) +
                                           R"(
                  _onLoading: {target: Overlay, call: SetActive, with: true}
                  _onUnloading: {target: Overlay, call: SetActive, with: true}
                  _onComplete: {target: Overlay, call: SetActive, with: false}
                  _onFailed: {target: Notice, call: SetActive, with: true}
              - {name: Overlay, active: false}
              - {name: Notice, active: false})");
        for (const std::string scene : {"First", "Second", "ModuleSelection"}) AddAsset(scene + ".yaml", "type: Scene");
    }
    // The engine was given java and curl, which are destroyed before the base class's destructor
    // runs, so it has to stop here.
    ~BridgeTest() override { StopEngine(); }

    void StartBridge(const std::string& secondScene = "Second") {
        // The descriptor must exist before the bridge's scene loads, or the bridge logs an error
        // and does not call onModuleReady. Doubled braces become single ones in fmt. A test can
        // name a second scene that does not exist.
        AddAsset("Resources/Modules/Game.yaml", fmt::format(R"(
            type: VantelWrapper.Module
            Id: game
            Scenes: [{{Name: First}}, {{Name: {}, Primary: true}}]
            SimulationUrls: ["{}"])",
                                                            secondScene, WriteBundle("simulated")));
        LoadBridge();
        ASSERT_THAT(java.Log(), ElementsAre("onModuleReady()"));
        java.Clear();
    }

    void LoadBridge() {
        Scenes::Load(NativeIntegration::IntegrationScene);
        Step(2);
        bridge = Find<NativeIntegration>();
    }

    std::string WriteBundle(const std::string& name, const std::string& subfolder = "",
                            const std::vector<BundleFile::PackedAsset>& assets = {}) {
        const auto file = folder / subfolder / (name + ".vantel3d");
        Files::WriteAtomically(file, BundleFile::Write(name, assets));
        return file.string();
    }

    void OpenWith(const std::vector<std::string>& assets) {
        // Debug is on because an opening without it switches the log off, and the tests read the
        // log.
        bridge->Open(fmt::format(R"({{"module": "game", "debug": true, "assets": {}}})",
                                 Data::List({assets.begin(), assets.end()}).ToJson()));
    }

    /// Runs to the next call to the host, in real time while a server is at work.
    void RunToCall() {
        const std::size_t calls = java.Calls().size();
        ASSERT_TRUE(RunUntil([&] {
            // The engine's clock runs far ahead of a transfer, so each frame waits a little for
            // the server.
            if (WebRequest::OpenNetworkTransfers() > 0) std::this_thread::sleep_for(std::chrono::milliseconds{15});
            return java.Calls().size() > calls;
        }));
    }

    static std::vector<std::string> LoadedBundles() {
        std::vector<std::string> names;
        for (const Shared<Bundle>& bundle : Bundles::Loaded()) names.push_back(bundle->Name());
        return names;
    }
    static bool OverlayShows() { return Find<SceneObject>("Overlay")->ActiveSelf(); }

    Testing::RecordingJava java;
    CurlHttpClient curl;
    Handle<NativeIntegration> bridge;
};

TEST_F(BridgeTest, AModuleOpensAfterBothHoldsAndClosesIntoAQuit) {
    StartBridge();
    bridge->OpenSelection();
    Step();
    WriteBundle("two", "android");
    // The folder named http must not make the file look like a download, notes.txt is no bundle
    // and is passed over without ending the opening, and {platform} is replaced by android, where
    // the second bundle lies.
    OpenWith({"file://" + WriteBundle("one", "http"), "notes.txt", (folder / "{platform}/two.vantel3d").string()});

    // The first hold still runs at 1.9 seconds, with the bundles loaded and the overlay on. By 2.9
    // the overlay is off but First is not loaded yet, and by 3.2 the second hold is over too.
    RunFor(1.9f);
    EXPECT_FALSE(Scenes::IsLoaded("ModuleSelection"));
    EXPECT_THAT(LoadedBundles(), ElementsAre("one", "two"));
    EXPECT_TRUE(OverlayShows());
    RunFor(1);
    EXPECT_FALSE(OverlayShows());
    EXPECT_FALSE(Scenes::IsLoaded("First"));
    RunFor(0.3f);
    EXPECT_THAT(java.Log(), ElementsAre("onModuleOpened()"));
    EXPECT_TRUE(Scenes::IsLoaded("First"));
    EXPECT_EQ(Scenes::ActiveName(), "Second");

    // A second opening is refused without a call to the host, and the running module keeps its id.
    bridge->Open(R"({"module": "other"})");
    EXPECT_EQ(TakeLogged("Vantel module is already running!"), 1);
    EXPECT_EQ(NativeIntegration::ModuleId(), "game");

    NativeIntegration::CloseModule();
    // The second call changes nothing: the host still gets one onModuleClosed.
    NativeIntegration::CloseModule();
    // At 0.9 seconds the scenes are gone and the overlay covers the rest of the closing; the quit
    // comes after it.
    RunFor(0.9f);
    EXPECT_EQ(TakeLogged("Unloaded scene: "), 2);
    EXPECT_FALSE(NativeIntegration::ActiveModule());
    EXPECT_TRUE(OverlayShows());
    EXPECT_FALSE(Engine::QuitRequested());
    RunFor(3);
    EXPECT_THAT(java.Log(), ElementsAre("onModuleOpened()", "onModuleClosed()"));
    EXPECT_THAT(LoadedBundles(), IsEmpty());
    EXPECT_EQ(Scenes::ActiveName(), "VantelWrapper");
    EXPECT_TRUE(Engine::QuitRequested());
    EXPECT_EQ(java.OpenHandles(), 0);
}

TEST_F(BridgeTest, WithoutABridgeOrDescriptorsNothingOpens) {
    // Both calls are static and can come while no bridge is loaded; they are logged and the host
    // hears nothing.
    NativeIntegration::CloseModule();
    NativeIntegration::OpenModule(MakeShared<VantelWrapper::Module>());
    EXPECT_EQ(TakeLogged("but it does not exist within the context!"), 2);

    LoadBridge();
    EXPECT_EQ(TakeLogged("Critical error trying to load Module configurations"), 1);
    EXPECT_THAT(java.Log(), IsEmpty());
    bridge->Close();
    EXPECT_EQ(TakeLogged("Vantel module is not running!"), 1);
}

TEST_F(BridgeTest, AnOpenThatCannotStartSaysWhyAndIsAnsweredAsClosed) {
    StartBridge();
    // Whatever is wrong, the host gets onModuleClosed and a quit is requested, so that it does not
    // wait for a module that will not come. Ids are compared with their case: Game does not find
    // game.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Required field 'module' must be passed with configuration."},
        {"{}", "Required field 'module' must be passed with configuration."},
        {"nonsense", "The configuration cannot be read: it is not a JSON object"},
        {R"({"module": "game")", "The configuration cannot be read: it is not a JSON object"},
        {R"({"module": "\uZZZZ"})", "The configuration cannot be read"},
        {R"({"module": 5})", "The configuration cannot be read: 'module' is not a text"},
        {R"({"module": "game", "debug": "maybe"})", "The configuration cannot be read: [maybe] is not a boolean"},
        {R"({"module": "Game"})", "Unable to find a module to start with id: 'Game'."},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        bridge->Open(text);
        EXPECT_EQ(TakeLogged(LogLevel::Error, reason), 1);
        EXPECT_THAT(java.Log(), ElementsAre("onModuleClosed()"));
        EXPECT_TRUE(Engine::QuitRequested());
        java.Clear();
    }
    EXPECT_FALSE(NativeIntegration::ActiveModule());

    // A text in place of the list of assets counts as no assets and does not stop the opening;
    // without a debug field the log goes off.
    bridge->Open(R"({"module": "game", "assets": "a.vantel3d", "ageGate": true})");
    EXPECT_THAT(NativeIntegration::Assets(), IsEmpty());
    EXPECT_FALSE(NativeIntegration::AgeGate());
    EXPECT_FALSE(Log::Enabled());
    RunToCall();
    EXPECT_THAT(java.Log(), ElementsAre("onModuleOpened()"));
}

TEST_F(BridgeTest, SettingsAreOneObjectOnceThereIsAConfiguration) {
    StartBridge();
    EXPECT_TRUE(NativeIntegration::IsDebug());
    // Before there is a configuration, the item set here is lost: the next call returns an empty
    // object.
    NativeIntegration::Settings().SetItem("kept", 1);
    EXPECT_EQ(NativeIntegration::Settings().FieldCount(), 0);

    // With a configuration, even a null settings field gives an object that keeps what is set.
    bridge->Open(R"({"module": "game", "settings": null})");
    NativeIntegration::Settings().SetItem("kept", 1);
    EXPECT_EQ(NativeIntegration::Settings().Serialized(), R"({"kept":1})");
}

TEST_F(BridgeTest, SimulationLoadsTheDescriptorsBundles) {
    StartBridge();
    // The missing bundle would fail an ordinary opening; a simulation takes the descriptor's
    // SimulationUrls and ignores the list.
    bridge->Open(R"({"module": "game", "simulate": true, "assets": ["missing.vantel3d"]})");
    RunToCall();
    EXPECT_FALSE(NativeIntegration::IsIntegrated());
    EXPECT_THAT(LoadedBundles(), ElementsAre("simulated"));
}

TEST_F(BridgeTest, ADescriptorOpensIntegratedAndInDebug) {
    StartBridge();
    NativeIntegration::OpenModule(Resources::Load<VantelWrapper::Module>("Modules/Game"));
    RunToCall();
    EXPECT_TRUE(NativeIntegration::IsIntegrated());
    EXPECT_TRUE(NativeIntegration::IsDebug());
    EXPECT_THAT(LoadedBundles(), ElementsAre("simulated"));
}

TEST_F(BridgeTest, AMissingBundleIsToldForAWhileThenClosesOnce) {
    StartBridge();
    OpenWith({"a.vantel3d", "b.vantel3d"});
    RunFor(1);
    EXPECT_EQ(TakeLogged("Critical error, unable to resolve bundle at: a.vantel3d"), 1);
    EXPECT_EQ(TakeLogged("'a.vantel3d' cannot be opened"), 1);
    // The host is not told during the hold but after the closing that follows it, and then once.
    RunFor(NativeIntegration::FailureHold);
    EXPECT_THAT(java.Log(), IsEmpty());
    RunFor(1.5f);
    EXPECT_THAT(java.Log(), ElementsAre("onModuleClosed()"));
}

TEST_F(BridgeTest, ClosingBetweenTwoScenesStopsTheOpening) {
    StartBridge();
    OpenWith({});
    // Stops at the frame in which First is there and Second is still to come.
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("First"); }));
    bridge->Close();
    RunFor(3);
    EXPECT_THAT(java.Log(), ElementsAre("onModuleClosed()"));
    EXPECT_EQ(Scenes::Roots().size(), 1u);
}

TEST_F(BridgeTest, AMissingSceneClosesTheModule) {
    StartBridge("Nowhere");
    OpenWith({});
    RunFor(6);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Nowhere"), 1);
    EXPECT_THAT(java.Log(), ElementsAre("onModuleClosed()"));
}

TEST_F(BridgeTest, AStoredCopyThatIsGoneOrDamagedIsDownloadedAgain) {
    StartBridge();
    Testing::LoopbackServer server;
    const std::vector<std::string> urls{server.Url("/gone.vantel3d"), server.Url("/damaged.vantel3d")};
    server.ServeFile("/gone.vantel3d", WriteBundle("gone"));
    server.ServeFile("/damaged.vantel3d", WriteBundle("damaged"));
    const std::string damaged = Storage::PersistentFolder() + "/old.vantel3d";
    Files::WriteAtomically(damaged, AsBytes("garbage"));
    // A setting whose key is the URL names the stored copy. One copy named here was not written,
    // the other is not a zip file; both lead to a new download.
    StoredSettings::SetString(urls[0], Storage::PersistentFolder() + "/gone.vantel3d");
    StoredSettings::SetString(urls[1], damaged);

    OpenWith(urls);
    RunToCall();
    EXPECT_THAT(LoadedBundles(), ElementsAre("gone", "damaged"));
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "cannot be used, and is downloaded again: not a zip file"), 1);
    EXPECT_FALSE(std::filesystem::exists(damaged));
    for (const std::string& url : urls) {
        const std::string copy = StoredSettings::GetString(url);
        EXPECT_THAT(copy, MatchesRegex(".*/persistent/[-0-9a-f]{36}\\.vantel3d"));
        EXPECT_NO_THROW(BundleFile::Open(Files::Read(copy)));
    }
}

TEST_F(BridgeTest, StoringACopyRemovesTheCopiesThatNoSettingNames) {
    StartBridge();
    Testing::LoopbackServer server;
    server.ServeFile("/new.vantel3d", WriteBundle("new"));
    // As after settings that could not be read: the copy is there, but nothing names it.
    const std::string stray = Storage::PersistentFolder() + "/0b5f4c1e-9a7d-4e2b-8c3f-2d6e1a9b7c40.vantel3d";
    const std::string named = Storage::PersistentFolder() + "/7f3e2d1c-0b9a-4876-a5b4-c3d2e1f0a9b8.vantel3d";
    const std::string other = Storage::PersistentFolder() + "/hub.vantel3d";
    // stray has the form of a stored copy's name and no setting, so it goes. named stays because a
    // setting points to it, and other stays because its name is not of that form.
    for (const std::string& file : {stray, named, other}) Files::WriteAtomically(file, BundleFile::Write("old", {}));
    StoredSettings::SetString("http://elsewhere/kept.vantel3d", named);

    OpenWith({server.Url("/new.vantel3d")});
    RunToCall();
    EXPECT_FALSE(std::filesystem::exists(stray));
    EXPECT_TRUE(std::filesystem::exists(named) && std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::exists(StoredSettings::GetString(server.Url("/new.vantel3d"))));
}

/// A bundle whose one payload is long enough that a byte of it can be flipped in transit.
std::vector<BundleFile::PackedAsset> Note() {
    std::string text;
    // Numbered lines differ from one another, so the file stays long even when packed; one test
    // cuts it at 2000 bytes.
    for (int i = 0; i < 2000; ++i) text += fmt::format("line {} of a note that arrives whole or not at all\n", i);
    return {{"Assets/Note.txt", {"TextAsset", Data::Map(), Bytes{text.begin(), text.end()}}}};
}

TEST_F(BridgeTest, ADownloadIsStoredOnlyOnceEveryAssetLoads) {
    StartBridge();
    Testing::LoopbackServer server;
    const std::string good = WriteBundle("kept", "", Note());
    const std::string url = server.Url("/kept.vantel3d");
    const auto persistent = [] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator{Storage::PersistentFolder()})
            names.push_back(file.path().filename());
        return names;
    };
    // The answers fail at different stages: the status, a body that is no zip file, a damaged
    // payload, an asset that can be read but not used with its length of 1e9, and a transfer that
    // breaks off after 2000 bytes.
    const std::pair<Testing::LoopbackServer::Answer, std::string> cases[] = {
        {{.status = 404}, "HTTP status 404"},
        {{.body = "<html>Sorry</html>"}, "not a zip file"},
        {{.body = std::string{AsText(Testing::DamagedEntry(Files::Read(good), "0.bin"))}},
         "the asset [Assets/Note.txt] cannot be read: '0.bin' is damaged"},
        {{.body = std::string{AsText(BundleFile::Write(
              "kept", {{"Assets/Story.timeline", {"Timeline", Data::FromJson(R"({"length": 1e9})"), {}}}}))}},
         "the asset [Assets/Story.timeline] cannot be used"},
        {{.body = std::string{AsText(Files::Read(good)).substr(0, 2000)}, .breaksOff = true}, ""},
    };
    for (const auto& [answer, reason] : cases) {
        SCOPED_TRACE(reason);
        server.Serve("/kept.vantel3d", answer);
        OpenWith({url});
        ASSERT_TRUE(RunUntil([] { return Find<SceneObject>("Notice")->ActiveSelf(); }));
        // This message is taken first, so that the last case's empty reason, which fits any text,
        // counts the one error that is left.
        EXPECT_EQ(TakeLogged("Critical error, unable to resolve bundle at: " + url), 1);
        EXPECT_EQ(TakeLogged(LogLevel::Error, reason), 1);
        bridge->Close();
        RunToCall();
        EXPECT_THAT(java.Log(), ElementsAre("onModuleClosed()"));
        EXPECT_FALSE(StoredSettings::Has(url));
        EXPECT_THAT(LoadedBundles(), IsEmpty());
        EXPECT_THAT(persistent(), IsEmpty());
        java.Clear();
        // The scene does not hide the notice itself, and the next round's wait would end at once
        // if it stayed on.
        Find<SceneObject>("Notice")->SetActive(false);
        Step();
    }

    server.ServeFile("/kept.vantel3d", good);
    OpenWith({url});
    RunToCall();
    EXPECT_THAT(LoadedBundles(), ElementsAre("kept"));
    EXPECT_THAT(persistent(), ElementsAre(MatchesRegex("[-0-9a-f]{36}\\.vantel3d")));
    EXPECT_EQ(StoredSettings::GetString(url), Storage::PersistentFolder() + "/" + persistent()[0]);
}

class StallTest : public BridgeTest {
protected:
    // One second on the engine's clock, which passes quickly while the server holds the answer
    // back.
    StallTest() : BridgeTest(1) {}
};

TEST_F(StallTest, AStalledDownloadFailsTheOpeningAndBackLeavesAtOnce) {
    StartBridge();
    Testing::LoopbackServer server;
    server.Serve("/slow.vantel3d",
                 {.body = std::string{AsText(Files::Read(WriteBundle("slow", "", Note())))}, .stalls = true});
    OpenWith({server.Url("/slow.vantel3d")});
    RunToCall();
    EXPECT_EQ(TakeLogged("Critical error, unable to resolve bundle at: "), 1);
    // The bridge's watch and the client's own, whichever ends it first.
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Less than 1024 bytes a second arrived for 1 seconds") +
                  TakeLogged(LogLevel::Error, "Operation too slow"),
              1);
    EXPECT_THAT(java.Log(), ElementsAre("onModuleClosed()"));
    // The server still holds the stalled answer, which is let go before the server is destroyed.
    server.Release();
}

TEST_F(BridgeTest, TheBackKeyStopsAnOpening) {
    StartBridge();
    OpenWith({WriteBundle("one")});
    RunFor(1);
    // One second falls into the opening's hold, before a scene is loaded. The key stays down for a
    // whole frame so that the bridge sees it.
    InputFeed::PressKey(Key::Escape);
    Step();
    InputFeed::ReleaseKey(Key::Escape);
    RunFor(1.5f);
    EXPECT_THAT(java.Log(), ElementsAre("onModuleClosed()"));
    EXPECT_FALSE(Scenes::IsLoaded("First"));
}

TEST_F(BridgeTest, MessagesArriveInOrderInTheNextFrameAndABadOneStopsNoOther) {
    StartBridge();
    // No listener exists yet, so this message is dropped and not kept for the one added below.
    bridge->OnNativeEvent(R"({"type": "unheard"})");
    std::vector<std::string> heard;
    const ListenerId listener =
        NativeIntegration::OnNativeMessage.Add([&](const std::string& type, const std::string& json) {
            if (type == "throws") throw std::runtime_error("handler failed");
            heard.push_back(type + ' ' + json);
        });
    bridge->OnNativeEvent(R"({"type": "a", "n": 1})");
    bridge->OnNativeEvent("not json");
    bridge->OnNativeEvent(R"({"type": "throws"})");
    // The join makes sure that this message comes in after the others, although another thread
    // sends it.
    std::jthread{[] { NativeIntegration::CallFromHost("OnNativeEvent", R"({"type":"b"})"); }}.join();
    EXPECT_THAT(heard, IsEmpty());

    Step();
    EXPECT_THAT(heard, ElementsAre(R"(a {"type": "a", "n": 1})", R"(b {"type":"b"})"));
    // Counted twice: for the text that is not JSON and for the handler that throws. The message
    // after each of them still arrives.
    EXPECT_EQ(TakeLogged("Attempting to decode incoming native JSON data but unable to deserialize."), 2);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "\nstd.runtime_error thrown by a handler of the message [throws]"), 1);
    EXPECT_EQ(TakeLogged(LogLevel::Error, " thrown while decoding the message"), 1);
    // The event is static and outlives heard, which the listener refers to.
    NativeIntegration::OnNativeMessage.Remove(listener);
}

TEST_F(BridgeTest, AnEventGoesStraightToTheHostAndItsExceptionStraightBack) {
    // No bridge is loaded and no frame runs: the event goes out within the call, which is why a
    // Java exception can reach the caller below.
    NativeIntegration::SendEvent("TYPE", "{}");
    EXPECT_THAT(java.Log(), ElementsAre("onModuleEvent(TYPE, {})"));

    java.Fail("com.ambrel.halcyra.vantelwrapper.VantelWrapper.onModuleEvent");
    EXPECT_THROW(NativeIntegration::SendEvent("TYPE", "{}"), JavaException);
}

} // namespace
