/*
 * Runs the host from command scripts and odd command lines, and checks its output, error text and
 * exit status. Status 2 answers a malformed or unknown command or option and a missing display,
 * and status 1 a well-formed command that cannot be carried out. A run given a script file takes
 * its commands from there, while others are fed through Do.
 */
#include <gmock/gmock.h>

#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"

using namespace Vantel;
using namespace testing;
using Testing::HostRun;

namespace {

class ScriptTest : public Test {
protected:
    Testing::TemporaryFolder data;
};

TEST_F(ScriptTest, AScriptFileGivesTheSameOutputEveryTime) {
    const auto script = data / "script.txt";
    // Mixes a comment, a blank line and both kinds of line end. Of the six commands five report
    // done, so stats, the last, is cut off by the quit; done[1] is the drag and done[2] the
    // one-second wait.
    Files::WriteAtomically(
        script, AsBytes("# A comment.\n\nuntil onModuleOpened\r\ndrag 1 1 90 90 0.5\nwait 1\nclose\nwait 9\nstats"));
    std::vector<std::string> outputs;
    // Separate folders keep the second run from finding what the first has stored.
    for (const char* folder : {"first", "second"}) {
        HostRun run{data / folder, {"trainer", "--headless", "--script", script}, HostRun::Mode::AsGiven};
        ASSERT_EQ(run.Finish(), 0) << run.Errors();
        outputs.push_back(Data::List(run.Lines()).ToJson());

        const std::vector<Data> done = run.Lines("done");
        ASSERT_EQ(done.size(), 5u) << "The app's quit ends the script";
        EXPECT_NEAR(done[2].At("t").AsReal() - done[1].At("t").AsReal(), 1, 0.011);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

TEST_F(ScriptTest, ABadCommandEndsTheRunAndIsNamedWithItsLine) {
    const std::vector<std::pair<std::string, int>> cases{
        {"dance", 2},      {"wait soon", 2},           {"wait -1", 2},
        {"pose 1 2", 2},   {"phone network maybe", 2}, {"stats please", 2},
        {"open chess", 1}, {"face Nobody", 1},         {"until onModuleReady", 1}};
    for (const auto& [command, status] : cases) {
        HostRun run{data.Path()};
        ASSERT_TRUE(run.Do("until onModuleReady"));
        EXPECT_FALSE(run.Do(command));
        EXPECT_EQ(run.Finish(), status) << command;
        EXPECT_THAT(run.Errors(), HasSubstr(":2: " + command));
    }
}

TEST_F(ScriptTest, ABadOptionOrNoDisplayExitsWithTwo) {
    // The last case passes no arguments and so asks for a window, which needs one of these
    // variables.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"chess"}, "chess"},
        {{"--fast"}, "--fast"},
        {{"--size", "10x"}, "--size"},
        {{"--headless", "--script", "/no/such/file"}, "/no/such/file"},
        {{}, "no display"}};
    for (const auto& [arguments, complaint] : cases) {
        HostRun run{data.Path(), arguments, HostRun::Mode::AsGiven};
        EXPECT_EQ(run.Finish(), 2) << complaint;
        EXPECT_THAT(run.Errors(), HasSubstr(complaint));
    }
}

TEST_F(ScriptTest, StatsAndShotReportThePhoneOfTheGivenSize) {
    HostRun run{data.Path(), {"--size", "120x200"}};
    ASSERT_TRUE(run.Do("wait 1\nstats\nshot " + (data / "shot.png").string())) << run.Errors();
    EXPECT_EQ(run.Finish(), 0) << run.Errors();

    EXPECT_EQ(run.Lines("stats").at(0).At("stats").At("frames").AsInteger(), 61);
    const Pixmap picture = DecodeImage(Files::Read(data / "shot.png"));
    EXPECT_EQ(picture.Width(), 120);
    EXPECT_EQ(picture.Height(), 200);
}

} // namespace
