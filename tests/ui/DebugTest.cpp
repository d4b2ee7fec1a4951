/*
 * Checks the debug console in its two copies, from the touches that open the panel to the stored
 * log file. A test starts one of the copies, runs some frames, and then touches the screen, writes
 * log lines or asks the service for its text. The log is kept oldest first, while the panel shows
 * it newest first, so an index means different things in the two. A stored console has to be on
 * disk before the service is made.
 */
#include "engine/canvas/Text.h"
#include "engine/input/InputFeed.h"
#include "engine/runtime/Files.h"
#include "tests/support/CanvasTest.h"
#include "tests/support/RecordingJava.h"
#include "ui/twins/Debug.h"

using namespace Vantel;
using namespace Pelmar;
using testing::HasSubstr;

namespace {

class DebugTest : public Testing::CanvasTest {
public:
    DebugTest() { engine->Attach<JavaRuntime>(java); }
    // The engine holds on to `java`, which is destroyed before the base class is. Stopping the
    // engine here ends its use while the member still exists.
    ~DebugTest() override { StopEngine(); }

    void StartHostCopy() {
        AddAsset("Panel.yaml", "{type: Template, name: DebugPanel}");
        Make("{Pelmar.Services.FileService: {}, Pelmar.Services.DebugService: {_panelTemplate: Panel}}");
        Step(10);
    }

    // An empty string writes no file, and the service then starts with a log that holds just its
    // own session line.
    void StartTwin(std::string_view consoleFile = {}) {
        if (!consoleFile.empty()) Files::WriteAtomically(Venturis::DebugService::ConsolePath(), ToBytes(consoleFile));
        Make("{Pelmar.Venturis.FileService: {}, Pelmar.Venturis.DebugService: {_panelTemplate: Debug/VenturisPanel}}");
        twin = Find<Venturis::DebugService>();
        Step(10);
    }

    // The fingers go down with no frame between them, so the service sees them together. One touch
    // lasts 8 frames, 3 held and 5 released, so three of them fit well within a second.
    void Touch(int fingers) {
        for (int finger = 0; finger < fingers; ++finger) InputFeed::Press({5, 5}, finger);
        Step(3);
        for (int finger = 0; finger < fingers; ++finger) InputFeed::Release(finger);
        Step(5);
    }

    // The twin's panel is known by its "Log" object and the host's by the name of the template
    // made in StartHostCopy().
    static bool IsOpen() { return static_cast<bool>(Find<Transform>("Log") || Find<Transform>("DebugPanel")); }
    static std::string Line(int index) {
        return Find<Transform>("Lines")->Child(index)->GetComponent<Text>()->GetText();
    }

    Testing::RecordingJava java;
    Handle<Venturis::DebugService> twin;
};

TEST_F(DebugTest, TheHostCopyOpensOnThreeTapsWithinASecond) {
    StartHostCopy();
    Touch(1);
    Touch(3);
    // This second lets the two earlier touches expire. Without it the next tap would already be
    // the third.
    RunFor(1);
    Touch(1);
    Touch(1);
    EXPECT_FALSE(IsOpen());
    Touch(1);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugTest, TheTwinOpensOnThreeFingers) {
    StartTwin();
    // Three taps, the host's gesture, and two fingers at a time must both leave the twin closed.
    for (int tap = 0; tap < 3; ++tap) Touch(2);
    EXPECT_FALSE(IsOpen());
    Touch(3);
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("Features")));
    Tap("CloseConsole");
    Step();
    EXPECT_FALSE(IsOpen());
}

TEST_F(DebugTest, ThePanelDrawsTheNewestFiveHundredEntriesOneAFrame) {
    StartTwin();
    for (int i = 0; i < 600; ++i) Log::Info("entry {}", i);
    Log::Warning("careful");
    TakeLogged("careful");
    Step();
    twin->ShowPanel();
    Step(10);
    EXPECT_NEAR(Find<Transform>("Lines")->ChildCount(), 10, 1);
    // One line is added a frame, so 10 frames gave about 10 and these 520 are more than enough for
    // all 500.
    Step(520);
    EXPECT_EQ(Find<Transform>("Lines")->ChildCount(), 500);
    EXPECT_EQ(Line(0), "<b><color=#FFCC00>careful</color></b>\n");
    EXPECT_THAT(Line(499), HasSubstr("entry 101"));

    Press({540, 800});
    for (float y = 900; y <= 1500; y += 100) Move({540, y});
    EXPECT_GT(Find<RectTransform>("Lines")->AnchoredPosition().y, 500);
}

TEST_F(DebugTest, AStoredConsoleIsContinuedUntilItIsCleared) {
    StartTwin(R"({"Logs": [{"Message": "old", "StackTrace": "here", "LogType": 4}]})");
    // The unescaped dots in the pattern stand for one character on either side of the session
    // text, and the stored entry comes before it.
    EXPECT_THAT(twin->FullLogs(), testing::ContainsRegex("old\nhere\n.Session Started. 2[0-9-]+ [0-9:]+\n\n"));
    twin->ShowPanel();
    Step(5);
    Tap("Traces");
    Step(5);
    // The session line is newer and takes index 0, so the stored entry is at 1. Its trace shows up
    // after the Traces button was tapped.
    EXPECT_EQ(Line(1), "<b><color=#FF0000>old</color></b>\n<i>here</i>");

    Tap("ClearLog");
    EXPECT_EQ(twin->FullLogs(), "");
    EXPECT_FALSE(std::filesystem::exists(twin->ConsolePath()));
    Tap("ClearLog");
    Step();
    EXPECT_THAT(faults, testing::IsEmpty()) << "Nothing is there to delete.";
}

TEST_F(DebugTest, ACapturedLineKeepsTheCallsThatLedToIt) {
    StartTwin();
    Log::Info("probe");
    const auto& logs = twin->Console().Logs;
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs.front().StackTrace, "") << "The session's own first line has none";
    EXPECT_EQ(logs.back().Message, "probe");
    EXPECT_GE(std::ranges::count(logs.back().StackTrace, '\n'), 3);
    EXPECT_THAT(twin->FullLogs(), HasSubstr("probe\n" + logs.back().StackTrace + "\n"));
}

TEST_F(DebugTest, AMalformedConsoleIsLoggedAndIgnored) {
    StartTwin("{\"Logs\": [");
    EXPECT_EQ(TakeLogged(LogLevel::Warning, "console.json"), 1);
    // One entry is what a start without a file gives too, so nothing was taken over from the
    // cut-off text.
    EXPECT_EQ(twin->Console().Logs.size(), 1u);
}

} // namespace
