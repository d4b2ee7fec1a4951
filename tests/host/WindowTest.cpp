#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"

using namespace Vantel;
using namespace testing;
using Testing::HostRun;

namespace {

/// An X server of the test's own, on which the window gets 540 x 1080 pixels.
class WindowTest : public Test {
protected:
    void SetUp() override {
        _server =
            popen("echo $$; exec Xvfb -displayfd 1 -screen 0 1200x1200x24 -noreset -nolisten tcp 2>/dev/null", "r");
        int display = 0;
        ASSERT_EQ(std::fscanf(_server, "%d %d", &_serverProcess, &display), 2) << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        // D-Bus and Mesa leak in a window, from libraries that are unloaded before a suppression could name them.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    }

    void TearDown() override {
        StopServer();
        pclose(_server);
    }

    void StopServer() const {
        if (_serverProcess > 0) kill(_serverProcess, SIGTERM);
    }

    /// Runs xdotool with the pointer at that place in the window.
    static bool PointAndDo(int x, int y, const std::string& action) {
        const std::string command =
            fmt::format("xdotool search --name Halcyra mousemove --window %1 {} {} {}", x, y, action);
        return std::system(command.c_str()) == 0;
    }

    Pixmap Shot(HostRun& run) {
        EXPECT_TRUE(run.Do("shot " + (data / "shot.png").string())) << run.Errors();
        return DecodeImage(Files::Read(data / "shot.png"));
    }

    /// The mean difference of a pixel's green, from 0 to 255.
    static double Difference(const Pixmap& a, const Pixmap& b) {
        double sum = 0;
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) sum += std::abs(a.At(x, y).g - b.At(x, y).g);
        }
        return sum / (a.Width() * a.Height());
    }

    Testing::TemporaryFolder data;

private:
    std::FILE* _server = nullptr;
    int _serverProcess = 0;
};

TEST_F(WindowTest, WithNoArgumentsARealClickOnThePickerOpensAModule) {
    HostRun headless{data.Path()};
    ASSERT_TRUE(headless.Do("picker\nwait 1\nscreen"));
    const Data button = headless.Lines("screen").at(0).At("screen").At("controls").Items().at(0);
    const int x = static_cast<int>(button.At("x").AsInteger() / 2);
    const int y = static_cast<int>(button.At("y").AsInteger() / 2);

    HostRun run{data.Path(), {}, HostRun::Mode::AsGiven};
    ASSERT_TRUE(run.ReadUntil("onModuleReady")) << run.Errors();
    // Nothing tells when the picker is up, so this clicks until it works. Giving up takes the window's display away.
    const std::jthread user{[&](const std::stop_token& stop) {
        for (int tries = 0; tries < 200 && !stop.stop_requested(); ++tries) PointAndDo(x, y, "click 1 sleep 0.5");
        if (!stop.stop_requested()) StopServer();
    }};
    EXPECT_TRUE(run.ReadUntil("onModuleOpened")) << run.Errors();
    EXPECT_THAT(run.Lines("fault"), IsEmpty());
}

TEST_F(WindowTest, TheWindowShowsWhatAHeadlessShotShowsUntilF1CoversIt) {
    HostRun headless{data.Path(), {"--size", "540x1080"}};
    HostRun window{data.Path(), {"--script", "-"}, HostRun::Mode::AsGiven};
    for (HostRun* run : {&headless, &window}) ASSERT_TRUE(run->Do("picker\nwait 1")) << run->Errors();

    const Pixmap expected = Shot(headless);
    const Pixmap shown = Shot(window);
    ASSERT_EQ(shown.Width(), expected.Width());
    ASSERT_EQ(shown.Height(), expected.Height());
    EXPECT_LT(Difference(shown, expected), 0.5);

    ASSERT_TRUE(PointAndDo(10, 10, "windowfocus key --window 0 F1"));
    ASSERT_TRUE(window.Do("wait 1\nscreen"));
    EXPECT_THAT(window.Lines("screen").at(0).ToJson(), HasSubstr("Walk about the room"));
    EXPECT_GT(Difference(Shot(window), expected), 2);
    EXPECT_EQ(window.Finish(), 0) << window.Errors();
}

} // namespace
