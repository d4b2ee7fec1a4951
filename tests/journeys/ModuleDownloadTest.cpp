/*
 * Runs the module in a host process against a loopback server and checks how a bundle download
 * behaves from one run to the next. Each test sets the server's answer for a single path, drives a
 * host with text commands and then reads its exit code and its onModule calls. The data folder
 * outlives the hosts of a test, so a later run meets whatever an earlier one left there.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"
#include "tests/support/LoopbackServer.h"

using namespace testing;
using Testing::HostRun;

namespace {

class ModuleDownloadTest : public Test {
protected:
    static constexpr const char* Path = "/android/venturis.vantel3d";

    void ServeBundle() { server.ServeFile(Path, Testing::BuildFolder() / "bundles/android/venturis.vantel3d"); }

    std::string Open() const {
        // Doubled braces are fmt's escape for literal ones. The {platform} inside the argument is
        // not touched by fmt and reaches the host as it stands, while the server answers under
        // "android".
        return fmt::format(R"(open {{"module": "venturis", "assets": ["{}"]}})",
                           server.Url("/{platform}/venturis.vantel3d"));
    }

    static std::vector<std::string> LifeCycle(const HostRun& run) {
        std::vector<std::string> calls = run.HostCalls();
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("onModule"); });
        return calls;
    }

    void OpenAndClose() {
        HostRun run{data.Path()};
        ASSERT_TRUE(run.Do(Open() + "\nuntil onModuleOpened")) << run.Errors();
        EXPECT_GE(run.Lines().back().At("t").AsReal(), 3.0);
        ASSERT_TRUE(run.Do("close\nuntil onModuleClosed"));
        EXPECT_EQ(run.Finish(), 0) << run.Errors();
        EXPECT_THAT(LifeCycle(run), ElementsAre("onModuleReady", "onModuleOpened", "onModuleClosed"));
    }

    Testing::TemporaryFolder data;
    Testing::LoopbackServer server;
};

TEST_F(ModuleDownloadTest, ABundleIsFetchedOnceAndReusedByTheNextRun) {
    ServeBundle();
    OpenAndClose();
    OpenAndClose();
    // The log spans both runs, so a second request for the bundle would add an entry and break the
    // match.
    EXPECT_THAT(server.Log(), ElementsAre(std::string{"GET "} + Path));
}

TEST_F(ModuleDownloadTest, GarbageClosesTheModuleAndDoesNotSpoilTheNextRun) {
    server.Serve(Path, {.body = "<html>Not a bundle</html>"});
    HostRun run{data.Path()};
    ASSERT_TRUE(run.Do(Open() + "\nwait 60"));
    EXPECT_EQ(run.Finish(), 0);
    EXPECT_THAT(LifeCycle(run), ElementsAre("onModuleReady", "onModuleClosed"));
    EXPECT_TRUE(std::filesystem::is_empty(data / "persistent"));

    ServeBundle();
    OpenAndClose();
}

TEST_F(ModuleDownloadTest, AKillInTheMiddleOfADownloadDoesNotSpoilTheNextRun) {
    server.Serve(Path, {.body = std::string(4096, 'x'), .stalls = true});
    HostRun run{data.Path()};
    // The kill has to fall after the request has arrived, so the host is run in steps of 0.1 until
    // the server has logged something.
    ASSERT_TRUE(run.Do(Open()));
    while (server.Log().empty()) ASSERT_TRUE(run.Do("wait 0.1"));
    run.Kill();

    ServeBundle();
    OpenAndClose();
}

} // namespace
