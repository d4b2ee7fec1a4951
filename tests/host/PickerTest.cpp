/*
 * Drives the host's module picker with scripted commands and checks what is on the screen after
 * them. A script goes to a HostRun over a temporary folder, and the JSON of the screen comes back
 * between scripts, so the waits decide which moment of opening or closing is seen.
 */
#include <gmock/gmock.h>

#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"

using testing::HasSubstr;
using testing::Not;

namespace Testing {
namespace {

std::string OnScreen(HostRun& run) {
    return run.Do("screen") ? run.Lines("screen").back().At("screen").ToJson() : run.Errors();
}

TEST(Picker, ATapOpensTheModuleBehindTheOverlayWhichCoversItsClosingToo) {
    const TemporaryFolder data;
    HostRun run{data.Path()};
    ASSERT_TRUE(run.Do("picker\nwait 0.1"));
    EXPECT_THAT(OnScreen(run), HasSubstr(R"("Hub","Trainer","Venturis"])"));

    ASSERT_TRUE(run.Do("tap Trainer\nwait 1")) << run.Errors();
    // The whole JSON is compared, so the empty controls list also shows that the picker's buttons
    // are gone while the overlay is up.
    EXPECT_EQ(OnScreen(run), R"({"texts":["LOADING"],"controls":[]})");

    ASSERT_TRUE(run.Do("until onModuleOpened\nwait 0.5")) << run.Errors();
    EXPECT_THAT(OnScreen(run), Not(HasSubstr("LOADING")));

    ASSERT_TRUE(run.Do("close\nwait 0.5")) << run.Errors();
    EXPECT_EQ(OnScreen(run), R"({"texts":["CLOSING"],"controls":[]})");

    // As a native app would be on its own screen once the module has gone.
    ASSERT_TRUE(run.Do("until onModuleClosed\nuntil onModuleReady\nwait 0.1")) << run.Errors();
    EXPECT_THAT(OnScreen(run), HasSubstr(R"("Hub","Trainer","Venturis"])"));
    ASSERT_TRUE(run.Do("tap Venturis\nuntil onModuleOpened")) << run.Errors();
    EXPECT_EQ(run.Finish(), 0) << run.Errors();
}

TEST(Picker, AListedPlaceCanBeTappedAndAMissingControlFailsWithWhatIsOnScreen) {
    const TemporaryFolder data;
    HostRun run{data.Path()};
    ASSERT_TRUE(run.Do("picker\nwait 0.1\nscreen"));
    const Vantel::Data last = run.Lines("screen").back().At("screen").At("controls").Items().back();
    ASSERT_TRUE(run.Do("tap " + last.At("x").ToJson() + " " + last.At("y").ToJson() + "\nuntil onModuleOpened"));

    // The failed tap ends the run with status 1, and the errors carry the screen's texts, here the
    // picker's heading.
    HostRun lost{data.Path()};
    EXPECT_FALSE(lost.Do("picker\ntap Nowhere"));
    EXPECT_EQ(lost.Finish(), 1);
    EXPECT_THAT(lost.Errors(), HasSubstr("CHOOSE A MODULE"));
}

} // namespace
} // namespace Testing
