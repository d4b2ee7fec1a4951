/*
 * Plays the trainer in two host runs on one data folder, so that the second has to pick up the
 * progress of the first. The first follows a script file and is judged by the whole order of its
 * host calls. The second is driven by commands and judged by the messages of its game events.
 */
#include <gmock/gmock.h>

#include "tests/support/Folders.h"
#include "tests/support/HostRun.h"

using namespace testing;

namespace Testing {
namespace {

std::vector<std::string> Messages(const HostRun& run, std::string_view type) {
    std::vector<std::string> messages;
    for (const Vantel::Data& line : run.Lines("type")) {
        if (line.At("type").AsText() == type) messages.push_back(line.At("message").AsText());
    }
    return messages;
}

TEST(TrainerJourney, AFirstRunWinsTwoLevelsAndASecondResumesAndLosesByKeepingStill) {
    const TemporaryFolder data;
    HostRun first{data.Path(),
                  {"trainer", "--headless", "--script", SourceFolder() / "tests/journeys/trainer.script"},
                  HostRun::Mode::AsGiven};
    ASSERT_EQ(first.Finish(), 0) << first.Errors();
    EXPECT_THAT(first.HostCalls(),
                ElementsAreArray({"onModuleReady",  "PROGRESS_SAVE",     "PROGRESS_SAVE", "APPLICATION_START",
                                  "onModuleOpened", "FORCE_SIDE_SELECT", "GAME_START",    "GAME_PLAY_SELECT",
                                  "TUTORIAL_END",   "PROGRESS_SAVE",     "PROGRESS_SAVE", "GAME_END",
                                  "GAME_CONTINUE",  "GAME_PAUSE",        "GAME_UNPAUSE",  "PROGRESS_SAVE",
                                  "PROGRESS_SAVE",  "GAME_END",          "LEVEL_MENU",    "LEVEL_SELECT",
                                  "GAME_START",     "APPLICATION_QUIT",  "onModuleClosed"}));
    // Each also accepts an empty list, but the order checked above already holds two GAME_END
    // calls.
    EXPECT_THAT(Messages(first, "GAME_END"), Each(HasSubstr(R"("stars_game":5)")));

    HostRun second{data.Path(), {"trainer"}};
    ASSERT_TRUE(second.Do("tap Dravik\ntap Play\nuntil GAME_END")) << second.Errors();
    // Level 3 comes from the shared folder: the first run won two levels.
    EXPECT_THAT(Messages(second, "GAME_START"),
                ElementsAre(R"({"level_current":3,"phase_current":1,"stars_current":0,"theme_select":"dark_side"})"));
    // Nothing is tapped after Play, so the game runs to its end without input and has to report a
    // failure with no stars.
    EXPECT_THAT(Messages(second, "GAME_END"), ElementsAre(AllOf(HasSubstr("failure"), HasSubstr(R"("stars_game":0)"))));
    EXPECT_EQ(second.Finish(), 0) << second.Errors();
}

} // namespace
} // namespace Testing
