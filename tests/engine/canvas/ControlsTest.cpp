/*
 * Plays taps, drags and typing on canvas controls and on an immediate panel, then checks the
 * values, callbacks and looks that follow. Listeners append what they hear to a vector, so a
 * single comparison covers the values, their order and their number. Typed text and keys go in
 * through InputFeed and take effect with the Step that follows.
 */
#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Scrollbar.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/immediate/ImmediatePanel.h"
#include "engine/input/InputFeed.h"
#include "tests/support/CanvasTest.h"

using namespace Vantel;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

using CanvasControls = Testing::CanvasTest;

TEST_F(CanvasControls, AButtonShowsEvenTheBriefestPressAndThenRecovers) {
    MakeCanvas("- {name: Go, include: Shared/Button}");
    Tap("Go");
    // Read straight after the tap, when the finger is already up, so the pressed tint has to
    // outlast the release.
    EXPECT_LT(Find<Button>()->Tint().r, 0.7f);
    RunFor(0.5f);
    EXPECT_EQ(Find<Button>()->Tint(), Color::White);
}

TEST_F(CanvasControls, ASliderFollowsTheFingerStoresFirstAndNotifiesOnlyOnAChange) {
    MakeCanvas(
        "- {include: Shared/Slider, RectTransform: {anchor: BottomLeft, size: [456, 100]}, Slider: {min: 10, max: "
        "20}}");
    const Handle<Slider> slider = Find<Slider>();
    std::vector<float> heard;
    // Reads the slider rather than the argument, which shows that the new value is stored before
    // listeners are told.
    slider->OnValueChanged.Add([&](float) { heard.push_back(slider->Value()); });
    // The full fill is 400 wide in a control of 456, which leaves 28 on either side. A press at
    // 128 is thus (128 - 28) / 400 = 0.25 of the way from 10 to 20, or 12.5. Both moves end beyond
    // the track and give 20, as does SetValue(25), so 20 is heard once.
    Press({128, 50});
    Move({900, 500});
    Move({1000, 500});
    Lift();
    slider->SetValue(25);
    EXPECT_THAT(heard, ElementsAre(12.5f, 20));
    EXPECT_EQ(Find<RectTransform>("Fill")->Width(), 400);
}

TEST_F(CanvasControls, AScrollbarKeepsItsGripAndJumpsToAPressBesideItsHandle) {
    MakeCanvas("- {include: Shared/Scrollbar, RectTransform: {anchor: BottomLeft, size: [1000, 100]}}");
    std::vector<float> heard;
    Find<Scrollbar>()->OnValueChanged.Add([&](float value) { heard.push_back(value); });
    // The numbers fit a handle 200 wide with 800 of travel. The press at 190 grips it without a
    // jump, and 200 further on is 200 / 800 = 0.25. The tap at 700 centres the handle there, so
    // its left edge is at 600 and the value is 0.75.
    Press({190, 50});
    Move({390, 50});
    Lift();
    Tap({700, 50});
    EXPECT_THAT(heard, ElementsAre(FloatNear(0.25f, 1e-4f), FloatNear(0.75f, 1e-4f)));
}

TEST_F(CanvasControls, AToggleFlipsAndShowsItsMark) {
    MakeCanvas("- {name: Sound, include: Shared/Toggle}");
    std::vector<bool> heard;
    Find<Toggle>()->OnValueChanged.Add([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(Find<SceneObject>("Mark")->ActiveSelf());
    Tap("Sound");
    EXPECT_TRUE(Find<SceneObject>("Mark")->ActiveSelf());
    Tap("Sound");
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(CanvasControls, AnInputFieldTakesTypingUntilAPressElsewhere) {
    MakeCanvas("- {name: Name, include: Shared/InputField, InputField: {maxLength: 3}}");
    std::vector<std::string> ended;
    Find<InputField>()->OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    Tap("Name");
    // The limit of 3 counts characters, not bytes: x is dropped, and Backspace then takes away the
    // whole of ü.
    InputFeed::Type("aéüx");
    Step();
    InputFeed::PressKey(Key::Backspace);
    Step();
    EXPECT_THAT(Canvases::VisibleTexts(), ElementsAre("aé"));
    // This point lies outside the field, so the tap ends the edit, reports the text once and
    // closes the keyboard.
    Tap(Vec2{5, 5});
    EXPECT_THAT(ended, ElementsAre("aé"));
    EXPECT_FALSE(Input::KeyboardOpen());
}

struct Tuner : ImmediatePanel {
    // Each call draws a control and returns its state after this pass's input, so the panel itself
    // keeps the values in its fields and passes them back in.
    void OnInterfacePass() override {
        if (DrawButton({0, 0, 100, 30}, open ? "Close" : "Open")) open = !open;
        if (!open) return;
        sound = DrawToggle({0, 100, 300, 30}, sound, "<size=24>Sound</size>");
        speed = DrawSlider({0, 200, 216, 30}, speed, 0, 10);
    }

    bool open = false;
    bool sound = false;
    float speed = 0;
};

TEST_F(CanvasControls, AnImmediatePanelIsDrawnAndReadBackInOneCall) {
    const Handle<Tuner> tuner = SceneObject::Create("Tuner")->AddComponent<Tuner>();
    // Panel rectangles count from the top and pointer positions from the bottom, so 2160 - 15 is
    // the middle of the button's 30 units.
    Tap({50, 2160 - 15});
    Tap({50, 2160 - 115});
    Press({20, 2160 - 215});
    // Ends the drag at 108 of 216, halfway from 0 to 10. The finger is by then over the toggle's
    // row, yet the slider keeps the drag and the toggle stays on.
    Move({108, 2160 - 115});
    Lift();
    EXPECT_TRUE(tuner->sound);
    EXPECT_EQ(tuner->speed, 5);
    EXPECT_THAT(Canvases::VisibleTexts(), ElementsAre("Close", "Sound"));

    Tap({50, 2160 - 15});
    Step();
    EXPECT_THAT(Canvases::VisibleTexts(), ElementsAre("Open"));
}

} // namespace
