/*
 * Covers the way from the host's settings to the first screen: fresh and stored progress, the
 * choice of side, bundles that lack a theme, and settings that cannot be played. Tests that need
 * damaged or missing files swap the loaded bundles, either before Open or between Open and the
 * choice of a side. The refusals run as one parameterised test, where a BadStart pairs the input
 * with part of the reason that must be both shown and logged. ThemeFile is also parsed by itself,
 * without an engine.
 */
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/device/DeviceState.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Files.h"
#include "tests/trainer/TrainerTest.h"
#include "trainer/game/LevelStates.h"
#include "trainer/levels/DifficultyLevel.h"
#include "trainer/levels/DifficultyManager.h"
#include "trainer/levels/PlayerProgression.h"
#include "trainer/theme/ResourceLoader.h"
#include "trainer/theme/ThemeController.h"

using namespace Vantel;
using namespace KavrenTrainer;
using namespace testing;

namespace Testing {
namespace {

using StartUp = TrainerTest;

TEST_F(StartUp, AFirstRunSavesFreshProgressAndGreetsInTheChosenSidesWords) {
    Open(Settings({Level(1, 1), Level(1, 2)}, "[]", "DROID"));
    // GAME_START is absent here because no side has been chosen yet. It follows the tap below, and
    // until then the theme is reported as unknown.
    EXPECT_THAT(TakeEvents(), ElementsAre("PROGRESS_SAVE", "PROGRESS_SAVE", "APPLICATION_START"));
    EXPECT_EQ(LastMessage("PROGRESS_SAVE"),
              R"({"game_data":[{"phase":1,"level":1,"starScore":0},{"phase":1,"level":2,"starScore":0}]})");
    EXPECT_EQ(TakeLogged(R"(progress read back: [{"phase":1,"level":1,"starScore":0},{"phase":1,"level":2,)"), 1)
        << "What is kept is read back from what was sent";
    EXPECT_THAT(LastMessage("APPLICATION_START"), HasSubstr(R"("theme_select":"unknown")"));

    Tap("Dravik");
    Step(4);
    EXPECT_THAT(TakeEvents(), ElementsAre("FORCE_SIDE_SELECT", "GAME_START"));
    EXPECT_EQ(LastMessage("GAME_START"),
              R"({"level_current":1,"phase_current":1,"stars_current":0,"theme_select":"dark_side"})");
    EXPECT_EQ(TextOf("Heading"), "TUTORIAL");
    EXPECT_THAT(TextOf("Welcome"), HasSubstr("DRAVIK"));
}

TEST_F(StartUp, StoredProgressIsKeptBoundedAndCompletedAndPlayResumesAtTheFirstOpenLevel) {
    Open(Settings(
        {Level(1, 1), Level(1, 2), Level(1, 3), Level(2, 1)},
        R"([{"phase":1,"level":1,"starScore":9}, {"phase":1,"level":2,"starScore":3}, {"phase":7,"level":7,"starScore":4}])"));
    EXPECT_THAT(TakeEvents(), ElementsAre("APPLICATION_START", "GAME_START"));
    // The tutorial takes the first place of the phase, so level 3 carries the number 2 in its
    // heading.
    EXPECT_EQ(TextOf("Heading"), "RIPPLE LEVEL 2");
    EXPECT_THAT(TextOf("Welcome"), StartsWith("WELCOME BACK"));

    // 7 of 10 blocks are worth 3 stars, and they go to 1-3, which shows that play had resumed
    // there and not at the passed 1-2.
    EndLevelWith(7, 10);
    EXPECT_EQ(game->progression->progress(),
              (std::vector<LevelProgress>{{1, 1, 5}, {1, 2, 3}, {7, 7, 4}, {1, 3, 3}, {2, 1, 0}}));
}

TEST_F(StartUp, WithoutSettingsADebugRunPlaysTheSameLevelsAsTheHostsSample) {
    Open("{}", true);
    EXPECT_TRUE(Shows("Kavren"));
    const Data sample =
        Data::FromJson(AsText(Files::Read(SourceFolder() / "assets/host/package/Resources/Host/Samples/trainer.json")));
    // Both sides are parsed and written again before comparing, so differences in white space
    // between the two files do not matter.
    EXPECT_EQ(Data::FromJson(ResourceLoader::Load<TextAsset>("Simulation.txt")->Text()).ToJson(),
              sample.At("settings").ToJson());
}

TEST_F(StartUp, APhoneWithoutAGyroscopeAndAFrameOfNoLengthAreHarmless) {
    // Set before Open, so that the game finds no gyroscope from its first frame.
    DeviceState::Current().hasGyroscope = false;
    Open(Settings({Level(1, 2)}));
    Tap("Play");
    // A frame of zero length would upset anything that divides by the frame time.
    engine->Step(0);
    TapWhenShown("Restart");
    EXPECT_THAT(LastMessage("GAME_END"), HasSubstr(R"("stars_game":0)"));
}

struct BadStart {
    // GoogleTest finds this by argument-dependent lookup and prints the reason for a failed case
    // instead of the bytes of the struct.
    friend void PrintTo(const BadStart& start, std::ostream* out) { *out << start.reason; }

    std::string settings;
    std::string reason;
    std::optional<std::string> themeFile; ///< In place of the shipped bundle. An empty one stands for none at all.
};

class FailedStartUp : public TrainerTest, public WithParamInterface<BadStart> {};

TEST_P(FailedStartUp, TheReasonIsShownAndTheBackKeyClosesTheModule) {
    // An absent value leaves the shipped bundle loaded. An empty one unloads it and adds nothing,
    // and other text replaces it with a bundle holding that text as the theme. This has to happen
    // before Open, which reads the theme.
    if (const std::optional<std::string>& file = GetParam().themeFile) {
        Bundles::Unload(Bundles::Loaded().at(0));
        const BundleFile::PackedAsset theme{"KavrenTheme.json", {"TextAsset", Data::Map(), ToBytes(*file)}};
        if (!file->empty()) Bundles::Add(BundleFile::Open(BundleFile::Write("damaged", {theme})));
    }
    Open(GetParam().settings);
    EXPECT_THAT(TextOf("Reason"), HasSubstr(GetParam().reason));
    EXPECT_THAT(Controls(), ElementsAre("Quit"));
    EXPECT_EQ(TakeLogged(LogLevel::Error, GetParam().reason), 1);

    Back();
    EXPECT_TRUE(RunUntil(Engine::QuitRequested));
    // The count is ignored, so a case may have logged this line or not.
    TakeLogged("outside of mapped difficulty levels");
}

// Built during static initialisation, when no fixture exists, which is why Level and Settings have
// to be static members.
const std::string Playable = TrainerTest::Settings({TrainerTest::Level(1, 1)});

/// A level that holds this, after one that is sound. A value that does not fit its field is read as the default.
std::string WithLevel(std::string_view more) {
    // The faulty level is 2-1, so messages speak of level 1 of phase 2, unless the extra members
    // replace the phase as well.
    return TrainerTest::Settings({TrainerTest::Level(1, 1), TrainerTest::Level(2, 1, more)});
}

// A theme of 1 gets past the theme check and fails for its lack of levels. An attackCount of 1e12
// does not fit its field and is read as 0, so the reason quotes 0, while 1e308 fits its field and
// is quoted as it is.
INSTANTIATE_TEST_SUITE_P(
    , FailedStartUp,
    Values(BadStart{"{}", "no usable theme"}, BadStart{R"({"theme": "NONE"})", "no usable theme"},
           BadStart{R"({"theme": 1})", "no levels"}, BadStart{Playable, "No loaded bundle", ""},
           BadStart{Playable, "is unusable", R"({"messages": []})"},
           BadStart{WithLevel(R"("attackCount": 0)"), "Level 1 of phase 2 cannot be played: [attackCount] is [0]"},
           BadStart{WithLevel(R"("laserSpeed": -0.2)"), "[laserSpeed] is [-0.2]"},
           BadStart{WithLevel(R"("attackDelay": {"min": 1, "max": 1e308})"),
                    "[attackDelay.max] is [1e+308], where it must be from 0 to 60"},
           BadStart{WithLevel(R"("patternLength": {"min": 3, "max": 2})"), "[patternLength] runs from [3] down to [2]"},
           BadStart{WithLevel(R"("phase": 5)"), "[phase] is [5]"},
           BadStart{WithLevel(R"("attackCount": 1e12)"), "[attackCount] is [0]"}));

TEST_F(StartUp, ASideWhoseThemeFailsIsPlayedInTheThemeBeforeIt) {
    Open(Settings({Level(1, 1), Level(1, 2)}, "[]", "DROID"));
    // The first theme is already loaded by now. The damaged bundle goes in ahead of the shipped
    // one, so its DravikTheme is found first, while everything else still comes from the shipped
    // bundle.
    Bundles::Unload(Bundles::Loaded().at(0));
    const BundleFile::PackedAsset damaged{"DravikTheme.json", {"TextAsset", Data::Map(), ToBytes("{\"messages\": [")}};
    Bundles::Add(BundleFile::Open(BundleFile::Write("damaged", {damaged})));
    Bundles::Add(BundleFile::Open(Files::Read(BuildFolder() / "bundles/android/trainer.vantel3d")));

    Tap("Dravik");
    ASSERT_TRUE(RunUntil([] { return Shows("Play"); }));
    EXPECT_EQ(TextOf("Heading"), "TUTORIAL");
    EXPECT_THAT(TextOf("Welcome"), StartsWith("WELCOME TO THE KAVREN SCHOOL"));
    EXPECT_EQ(TakeLogged(LogLevel::Error, "The theme [DravikTheme] is unusable"), 1);
    Tap("Play");
    EXPECT_TRUE(RunUntil([&] { return IsIn<PlayState>(); }));
}

TEST(ThemeFile, ChannelsAreIn256thsAndAFaultyFileIsRefused) {
    // Channels appear both as strings and as plain numbers, so one sound file covers both forms.
    // The doubled braces are literal ones for fmt.
    const auto file = [](std::string_view messages, std::string_view red) {
        return fmt::format(R"({{"messages": [{}], "buttons": [], "images": [], "colors": {{
            "primary": {{"red": "{}", "green": "128", "blue": 0}}, "secondary": {{"red": 0, "green": 0, "blue": 0}}}}}})",
                           messages, red);
    };
    // 255 / 256 is 0.99609375 and 128 / 256 is 0.5. Both are exact in a float, so they can be
    // compared for equality.
    EXPECT_EQ(ThemeFile::Parse(file("", "255")).primary, (Color{0.99609375f, 0.5f, 0, 1}));
    // In turn: trailing characters after a number, a value that is not a number, a message without
    // its value, a key given twice, and JSON that breaks off.
    for (const std::string& faulty :
         {file("", "1x"), file("", "nan"), file(R"({"key": "A"})", "0"),
          file(R"({"key": "A", "value": ""}, {"key": "A", "value": ""})", "0"), std::string{"[1"}}) {
        EXPECT_THROW(ThemeFile::Parse(faulty), DataError) << faulty;
    }
}

TEST_F(StartUp, BothThemesHaveEveryMessageAndAnnounceThemselvesTwice) {
    Open(Settings({Level(3, 1)}));
    std::vector<bool> ready;
    game->theme->OnThemeChanged.Add([&](THEME) { ready.push_back(game->theme->IsReady()); });
    // The game opens in the Kavren theme, so starting with the other one makes both steps a real
    // change.
    for (const THEME theme : {THEME::DRAVIK, THEME::KAVREN}) {
        game->theme->SetTheme(theme);
        Step(2);
        for (const auto& [name, value] : EnumTable::Of<THEME_ASSET>().Members()) {
            const auto asset = static_cast<THEME_ASSET>(value);
            if (asset == THEME_ASSET::NONE) continue;
            // An asset is either a text or a picture, so one of the two is enough.
            EXPECT_TRUE(!game->theme->GetMessage(asset).empty() || game->theme->GetSpriteAsset(asset)) << name;
        }
        EXPECT_THAT(game->theme->GetMessage(THEME_ASSET::START_WELCOME), StartsWith("THE LAMPS NOW"));
    }
    // Each change is announced first while the theme is still loading and again once it is ready,
    // so listeners must check IsReady.
    EXPECT_THAT(ready, ElementsAre(false, true, false, true));
}

} // namespace
} // namespace Testing
