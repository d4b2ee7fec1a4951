/*
 * Checks what screens share: the moment a screen counts as visible, the header's answer to the
 * back key, and the choice among several back handlers. Input goes through InputFeed and takes
 * effect in the steps that follow, while the witness on each opened object collects the words. The
 * handler tests let 0.6 seconds pass before a press that should count, because presses that follow
 * closely are ignored.
 */
#include "engine/input/InputFeed.h"
#include "tests/venturis/screens/ScreenTest.h"
#include "venturis/screens/BackButtonHandler.h"
#include "venturis/screens/HeaderUIController.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

// Placed in a source file and outside the anonymous namespace, as several tests include the header
// that declares the type.
VANTEL_TYPE(Testing::Witness);

namespace {

class ScreenFrameworkTest : public Testing::ScreenTest {
protected:
    // The doubled braces become single ones, as in `{_priority: 1, _onBack: {call: Say, with:
    // low}}`. Open passes the result to fmt as an argument, so its braces are not read a second
    // time.
    Handle<BackButtonHandler> Handler(std::string_view name, int priority) {
        return Open<BackButtonHandler>(fmt::format(
            "Pelmar.Venturis.BackButtonHandler: {{_priority: {}, _onBack: {{call: Say, with: {}}}}}", priority, name));
    }

    // Both key events are fed before a step is taken, so the steps get a complete press and
    // release.
    void PressBack() {
        InputFeed::PressKey(Key::Escape);
        InputFeed::ReleaseKey(Key::Escape);
        Step(2);
    }
};

class TellingScreen final : public UIController {
    void Setup() override { Testing::Witness::Words.emplace_back("setup"); }
    void OnVisible() override { Testing::Witness::Words.emplace_back("visible"); }
    void Cleanup() override { Testing::Witness::Words.emplace_back("cleanup"); }
};

TEST_F(ScreenFrameworkTest, AScreenIsVisibleOnceItHasFadedInAndNeverIfItIsDisabledFirst) {
    const auto group = Open<CanvasGroup>("name: Screen");
    // Just short of opaque, which must not yet count as visible however many steps pass.
    group->SetAlpha(0.98f);
    const auto screen = group->Object().AddComponent<TellingScreen>();
    Step(3);
    // Disabled before it has faded in: the screen gets its cleanup without ever having been
    // visible, although the alpha then reaches 1.
    screen->SetEnabled(false);
    group->SetAlpha(1);
    Step(3);
    screen->SetEnabled(true);
    // Read before the next step, so the second setup is there but "visible" is not; that comes
    // with the steps below.
    EXPECT_THAT(Said(), ElementsAre("setup", "cleanup", "setup"));
    Step(3);
    EXPECT_THAT(Said(), ElementsAre("visible"));
}

TEST_F(ScreenFrameworkTest, TheHeaderAnswersTheBackKeyAsItGoesDownAccordingToItsMode) {
    // All three events are bound in each pass, so the word shows which one the mode picked.
    for (const char* mode : {"QuitModule", "BackState", "CloseOverlay"}) {
        const auto header = Open<HeaderUIController>(fmt::format(R"(Pelmar.Venturis.HeaderUIController: {{
            _backButtonMode: {}, _onQuit: {{call: Say, with: QuitModule}}, _onBack: {{call: Say, with: BackState}},
            _onCloseOverlay: {{call: Say, with: CloseOverlay}}}})",
                                                                 mode));
        InputFeed::PressKey(Key::Escape);
        Step(2);
        // The key is still held, so the answer belongs to the press. A word said on release would
        // turn up in the next pass or in the check after the loop.
        EXPECT_THAT(Said(), ElementsAre(mode));
        InputFeed::ReleaseKey(Key::Escape);
        Step();
        // Otherwise this header would answer the next pass's key as well.
        header->Object().Destroy();
        Step();
    }
    EXPECT_THAT(Said(), IsEmpty());
}

// At equal priority the handler opened later wins, so "second" beats "first", and 2 beats 1. The
// second press comes two steps after the first and is ignored; after another 0.6 seconds a press
// counts again.
TEST_F(ScreenFrameworkTest, OneReleaseReachesTheLastHandlerOfTheHighestPriorityAndAQuickSecondNone) {
    Handler("first", 2);
    Handler("second", 2);
    Handler("low", 1);
    RunFor(0.6f);
    PressBack();
    PressBack();
    EXPECT_THAT(Said(), ElementsAre("second"));
    RunFor(0.6f);
    PressBack();
    EXPECT_THAT(Said(), ElementsAre("second"));
}

// Switches its own object off in the very frame in which the key is released, while the handler
// beside it was still active as that frame began.
class Closer final : public Component {
    void OnLateStep() override {
        if (Input::KeyReleased(Key::Escape)) Object().SetActive(false);
    }
};

TEST_F(ScreenFrameworkTest, AHandlerThatIsDisabledBeforeTheFrameEndsBlocksNoPress) {
    Handler("low", 1);
    Handler("high", 2)->Object().AddComponent<Closer>();
    // The first press finds the high handler closing in the same frame, the second finds it
    // already gone. Either way the press must fall through to "low".
    for (int press = 0; press < 2; ++press) {
        RunFor(0.6f);
        PressBack();
        EXPECT_THAT(Said(), ElementsAre("low"));
    }
}

} // namespace
