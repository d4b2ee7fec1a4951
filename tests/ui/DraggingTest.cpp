/*
 * Swipes across lists, a switch and a touch pad, and checks where things come to rest and what
 * they report. The host list and the twin list are put through the same fling in one shared
 * method, and what differs between them is tested apart. Movement continues after the finger
 * lifts, so a test has to run the clock before it reads a resting place. The touch pad gets its
 * input both directly and through an event reporter on the canvas.
 */
#include "engine/canvas/Canvas.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "tests/ui/WidgetTest.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/dragging/PelmarScroller.h"
#include "ui/dragging/PelmarTouchArea.h"
#include "ui/twins/PelmarScroller.h"
#include "ui/twins/Widgets.h"

namespace {
using namespace Pelmar;
using namespace Vantel;

class Dragging : public Testing::WidgetTest {
public:
    /// A view 1000 high on content 2500 high, with a button at its top.
    void MakeList(std::string_view kit) {
        // The two children make 900 + 1568 = 2468, and the kit's own layout adds the remaining 32.
        // With a view of 1000, the content can move by 2500 - 1000 = 1500.
        MakeCanvas(fmt::format(R"(
- name: List
  include: {0}/Scroller
  RectTransform: {{size: 1000}}
  override:
    Content:
      children: [{{name: Row, include: {0}/Button, RectTransform: {{size: [0, 900]}}}}, {{RectTransform: {{size: [0, 1568]}}}}]
)",
                               kit));
        Step();
    }

    static Vec2 PlaceOf(std::string_view name) { return Find<RectTransform>(name)->AnchoredPosition(); }

    // Expects a list that is still at its start, and leaves it there again, so a caller can go on
    // from 0.
    void ExpectAFlingToCoastAndRestWithinTheLimits() {
        Swipe(CentreOf("Row"), {0, 200}, 10);
        EXPECT_NEAR(PlaceOf("Content").y, 200, 20);
        RunFor(2);
        const float rest = PlaceOf("Content").y;
        // 200 units in 10 frames are 1200 a second at 60 frames. The coast adds an eighth of that
        // speed, 150, and the list rests near 350.
        EXPECT_NEAR(rest, 200 + 1200 / 8, 5);
        EXPECT_EQ(rest, std::round(rest));

        Swipe(CentreOf("List"), {300, 200}, 10);
        EXPECT_EQ(PlaceOf("Content").y, rest) << "mostly across";

        // 900 units in 3 frames would coast far past the end, so this shows the limit of 1500.
        Swipe(CentreOf("List"), {0, 900}, 3);
        RunFor(2);
        EXPECT_EQ(PlaceOf("Content").y, 1500);
        // The view shows 1000 of 2500, so the thumb is 400 of the 1000 high bar. At the end of the
        // list it has gone down by the 600 that are left.
        EXPECT_EQ(Find<RectTransform>("Thumb")->Height(), 400);
        EXPECT_EQ(PlaceOf("Thumb").y, -600);

        Swipe(CentreOf("List"), {0, -900}, 3);
        RunFor(2);
        EXPECT_EQ(PlaceOf("Content").y, 0);
    }
};

TEST_F(Dragging, AFlungListCoastsAndRestsWithinItsLimits) {
    MakeList("Widgets");
    Listen(Find<UI::PelmarButton>()->OnUp, "click");
    Find<UI::PelmarScroller>()->BuildButtonDragReferences(); // must not double the drag
    ExpectAFlingToCoastAndRestWithinTheLimits();
    // The first swipe began on the row's button, so silence here shows that the drag held back its
    // click.
    EXPECT_EQ(Heard(), "");
}

TEST_F(Dragging, TheTwinListCoastsTooAndReportsWithoutLag) {
    MakeList("Widgets/Venturis");
    ExpectAFlingToCoastAndRestWithinTheLimits();

    float reported = 0;
    Find<Venturis::PelmarScroller>()->Evt_ScrollerMoved.Add([&](Vec2 position) { reported = position.y; });
    // The shared fling ended at 0, so 30 is the place after this very slide.
    Find<Venturis::PelmarScroller>()->Slide(30);
    EXPECT_EQ(reported, 30);
}

TEST_F(Dragging, TheHostListReportsOneSlideBehindAndGlidesUntilItIsGrabbed) {
    MakeList("Widgets");
    const auto list = Find<UI::PelmarScroller>();
    float reported = 0;
    list->Evt_ScrollerMoved.Add([&](Vec2 position) { reported = position.y; });
    list->Slide(30);
    // The first slide reports the 0 it started from. The second moves the content on to 60 and
    // reports the 30 from before.
    list->Slide(30);
    EXPECT_EQ(reported, 30);

    list->ResetScrollerToEnd(0.5f);
    RunFor(0.6f);
    EXPECT_EQ(reported, 1500);

    list->ResetScrollerToStart(1.0f);
    RunFor(0.5f);
    // The glide from 1500 to 0 is about half done when the finger lands, and the press stops it
    // there. The swipe goes across, so it doesn't move the list itself; without the grab the
    // report would be 0 a second later.
    Swipe(CentreOf("List"), {60, 0}, 3);
    RunFor(1);
    EXPECT_NEAR(reported, 720, 60);

    // With both heights at 0 the thumb's share of the bar would be 0 / 0, so its place has to stay
    // a finite number, and the bar is hidden.
    list->GetRect().SetHeight(0);
    list->SetScrollerContentHeight(0);
    Step();
    EXPECT_TRUE(std::isfinite(PlaceOf("Thumb").y));
    EXPECT_FALSE(Find<SceneObject>("Bar")->ActiveSelf());
}

TEST_F(Dragging, TheSliderSettlesAtAnEnd) {
    MakeCanvas("- {name: Switch, include: Widgets/Switch}");
    const auto slider = Find<UI::PelmarSlider>();
    Listen(slider->OnToggle, "start");
    const auto expectRest = [this](float x, std::string_view heard) {
        RunFor(1.5f);
        EXPECT_NEAR(PlaceOf("Knob").x, x, 0.1f);
        EXPECT_EQ(Heard(), heard);
    };

    // The slow 80 falls back to the end it came from and reports nothing, while the faster 140
    // reaches the other end. The end at 52 reports false and the one at -52 reports true.
    Swipe(CentreOf("Knob"), {80, 0}, 20);
    expectRest(-52, "");
    Swipe(CentreOf("Knob"), {140, 0}, 7);
    expectRest(52, "start false");
    Tap("Switch");
    expectRest(-52, "start true");

    // Even with no distance to slide, setting the value must bring the knob to its end and report
    // it.
    slider->SlideDistance = 0;
    slider->SetValue(false);
    expectRest(52, "start false");
}

TEST_F(Dragging, TheTouchPadSeesTheFingerAsTheCanvasOfThePressDoes) {
    MakeCanvas(R"(
- name: Pad
  RectTransform: {size: 400}
  Pelmar.UI.PelmarTouchArea: {_touchArea: ., _indicator: Marker, _horizontalScrollbar: X, _verticalScrollbar: Y}
  children: [{name: Marker, RectTransform: {}}, {name: X, RectTransform: {}, Scrollbar: {}}, {name: Y, RectTransform: {}, Scrollbar: {}}]
)");
    // Through this camera a pixel lies 100 units to the right of where the pad's own canvas puts it.
    const Vec2 middle = CentreOf("Pad");
    // Half the screen height as orthographic size makes one unit one pixel, so the lens shifts
    // places without scaling them.
    Make(fmt::format(
        "{{name: Lens, Transform: {{position: [{}, {}, -10]}}, Camera: {{orthographic: true, orthographicSize: {}}}}}",
        middle.x + 100, middle.y, Screen::Height() / 2.0f));
    const auto other = Make("{RectTransform: {}, Canvas: {space: World}}")->GetComponent<Canvas>();
    other->SetCamera(Find<Camera>("Lens"));
    const auto pad = Find<UI::PelmarTouchArea>();

    // Seen through the lens, the middle of the screen lies 100 right of the pad's middle: (200 +
    // 100) / 400 = 0.75. The drag below names no press canvas, so the pad's own canvas is used and
    // gives 0.5.
    pad->Evt_OnTouch({.Position = Screen::Size() / 2.0f, .PressCanvas = other});
    EXPECT_NEAR(pad->Value().x, 0.75f, 1e-3f);
    pad->Evt_OnDrag({.Position = Screen::Size() / 2.0f});
    EXPECT_NEAR(pad->Value().x, 0.5f, 1e-3f);
}

TEST_F(Dragging, TheTouchPadClampsAndThenFallsSilent) {
    // The scrollbars call back into the pad that sets them, so one change could go round in
    // circles.
    MakeCanvas(R"(
- name: Pad
  RectTransform: {size: 400}
  Pelmar.UI.PelmarEventReporter: {OnDown: {call: Evt_OnTouch}, OnDragging: {call: Evt_OnDrag}}
  Pelmar.UI.PelmarTouchArea: {_touchArea: ., _indicator: Marker, _horizontalScrollbar: X, _verticalScrollbar: Y}
  children:
    - {name: Marker, RectTransform: {}}
    - {name: X, RectTransform: {}, Scrollbar: {OnValueChanged: {target: Pad, call: Evt_HorizontalValueChanged}}}
    - {name: Y, RectTransform: {}, Scrollbar: {OnValueChanged: {target: Pad, call: Evt_VerticalValueChanged}}}
)");
    const auto pad = Find<UI::PelmarTouchArea>();
    Listen(pad->OnValueChanged, "moved");

    // 300 across is beyond the pad's half width of 200, so x is held at 1 and the marker at 200.
    // The heights stay inside and are uneven on purpose of rounding: if they came back slightly
    // changed from the scrollbars, the extra frame below would still hear a change.
    for (const float y : {100.1f, -33.3f, 7.7f, 150.9f}) {
        Swipe(CentreOf("Pad"), {300, y}, 2);
        RunFor(1);
        EXPECT_NE(Heard(), "");
        EXPECT_EQ(pad->Value().x, 1);
        EXPECT_LT(glm::distance(PlaceOf("Marker"), Vec2{200, y}), 0.01f);
        Step();
        EXPECT_EQ(Heard(), "");
    }
}

} // namespace
