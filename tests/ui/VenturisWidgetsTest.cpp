/*
 * Tests the twin kit's widgets one by one: typewriter, fading cycle, progress bar, joystick, touch
 * line and the helpers for screen shape and letter case. A test describes the widget as text,
 * finds the component made from it, and then runs frames or moves a finger. What a widget shows
 * depends on the frames run so far, so the steps between the checks are part of the expected
 * numbers. Two tests switch a widget off and on again, because work left over from the first run
 * could spoil the second.
 */
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "tests/ui/WidgetTest.h"
#include "ui/twins/CanvasGroupCycle.h"
#include "ui/twins/ProgressBar.h"
#include "ui/twins/TouchLine.h"
#include "ui/twins/TypeWriter.h"
#include "ui/twins/VirtualJoyStick.h"

namespace {
using namespace Pelmar::Venturis;
using namespace Vantel;
using testing::ElementsAre;

using VenturisWidgets = Testing::WidgetTest;

TEST_F(VenturisWidgets, TheTypewriterTypesWholeCharactersAndNeverLosesItsText) {
    AddAsset("Glyph.yaml",
             "{type: Template, name: Glyph, RectTransform: {}, Text: {},"
             " Pelmar.Venturis.GlyphTypeWriterSymbol: {_text: .}}");
    MakeCanvas(R"(
- name: Typed
  include: Widgets/Venturis/TypeWriter
  active: false
  Pelmar.Venturis.PelmarText: {text: "ä<b>€</b>z"}
  Pelmar.Venturis.TypeWriter: {_cursors: [{Prefab: Widgets/Looks/Cursor}, {Prefab: Glyph}]}
)");
    const auto text = Find<Text>("Typed");
    // Switching on, off and on before any frame interrupts the typing at its very start. The full
    // text must survive that, although the text on show is already being cut.
    text->Object().SetActive(true);
    text->Object().SetActive(false);
    text->Object().SetActive(true);

    std::vector<std::string> stages;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Records changes only, so the list doesn't depend on how many frames a character takes.
        if (stages.empty() || stages.back() != text->GetText()) stages.push_back(text->GetText());
    }
    // The letters ä and € take several bytes in UTF-8 and still appear whole. A tag arrives
    // together with the character after it and doesn't count as a stage.
    EXPECT_THAT(stages, ElementsAre("", "ä", "ä<b>€", "ä<b>€</b>z"));
    EXPECT_EQ(Find<Text>("Glyph")->GetText(), "z");
    EXPECT_FALSE(Find<SceneObject>("Glyph")->ActiveSelf());
    EXPECT_NEAR(Find<Transform>("Cursor")->LocalPosition().x, text->Layout().characters.back().caret.x, 0.01f);

    text->Object().SetActive(false);
    text->Object().SetActive(true);
    // Two frames leave the typing unfinished. Switching off then has to put the whole text back,
    // and the frame after it clears away the cursors.
    Step(2);
    text->Object().SetActive(false);
    Step();
    EXPECT_EQ(text->GetText(), "ä<b>€</b>z");
    EXPECT_EQ(text->GetTransform().ChildCount(), 0);
}

TEST_F(VenturisWidgets, AWordIsTypedOnTheLineWhereItWillEndUp) {
    MakeCanvas(
        "- {include: Widgets/Venturis/TypeWriter, RectTransform: {size: 260},"
        " Pelmar.Venturis.PelmarText: {text: An unbroken}}");
    const auto text = Find<Text>();
    // The first u appears when "An u" has been typed, which is just the start of the long word.
    ASSERT_TRUE(RunUntil([&] { return text->GetText().ends_with('u'); }));
    // So short a text already has two lines, so the word began on the second one and won't jump
    // there once it grows too long.
    EXPECT_EQ(text->Layout().lines.size(), 2u);
    RunFor(1);
    EXPECT_EQ(text->GetText(), "An unbroken");
}

TEST_F(VenturisWidgets, ACycleThatIsEnabledAgainStillTurnsOnceAnInterval) {
    const auto root = Make(R"(
Pelmar.Venturis.CanvasGroupCycle: {_startIndex: 1, _fadeMethod: Sequential, _curveIn: {0: 0, 0.5: 1}, _curveOut: {0: 1, 0.5: 0}}
children: [{CanvasGroup: {}}, {CanvasGroup: {}}, {CanvasGroup: {}}]
)");
    const auto alphas = [&] {
        std::vector<float> all;
        for (const auto& group : root->GetComponentsInChildren<CanvasGroup>()) all.push_back(group->Alpha());
        return all;
    };
    // Enabling twice could leave two timers running, and the cycle would then turn too often.
    Find<CanvasGroupCycle>()->SetEnabled(false);
    Find<CanvasGroupCycle>()->SetEnabled(true);

    RunFor(2.25f);
    // The turn began at 2 seconds, so group 1 is halfway through its fade of 0.5. The fades follow
    // one another, so group 2 is still at 0.
    EXPECT_THAT(alphas(), ElementsAre(0, testing::FloatNear(0.5f, 0.1f), 0));
    RunFor(1);
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 1));
    RunFor(3);
    // Three seconds bring exactly one more turn, from the last group round to the first.
    EXPECT_THAT(alphas(), ElementsAre(1, 0, 0));
}

TEST_F(VenturisWidgets, AForwardBarClimbsByItsRateSnapsWhenNearAndDropsAtOnce) {
    MakeCanvas(
        "- {include: Widgets/Venturis/ProgressBar, Image: {fill: 0.4},"
        " Pelmar.Venturis.ProgressBar: {_direction: Forward, _progress: 0.4}}");
    const auto bar = Find<ProgressBar>();
    bar->SetProgress(0.45f);
    // The bar climbs by 0.01 a frame. From 0.42 it still takes a plain step, but at 0.43 the 0.02
    // left are close enough to jump to 0.45.
    for (const float fill : {0.41f, 0.42f, 0.43f, 0.45f}) {
        Step();
        EXPECT_NEAR(bar->Current(), fill, 1e-5f);
    }
    // A forward bar doesn't run backwards, so the lower value is there at once, with no frame in
    // between.
    bar->SetProgress(0.2f);
    EXPECT_EQ(bar->Current(), 0.2f);
}

TEST_F(VenturisWidgets, TheJoystickFollowsTheFingerOutsideItsDeadZoneAndLetsGo) {
    MakeCanvas("- {name: Stick, include: Widgets/Venturis/Joystick, RectTransform: {size: 350}}");
    const auto stick = Find<VirtualJoyStick>();

    // Half the stick is 175 wide, so the finger is at 14 / 175 = 0.08 across and 87.5 / 175 = 0.5
    // up. The 0.08 falls in the dead zone and becomes 0.
    Press(CentreOf("Stick") + Vec2{14, 87.5f});
    EXPECT_EQ(stick->InputDirection(), (Vec2{0, 0.5f}));
    EXPECT_NEAR(Find<RectTransform>("Knob")->AnchoredPosition().y, 50, 0.01f);
    // Far outside the stick the direction is cut to length 1, which on the diagonal is 0.707 on
    // both axes.
    Move(CentreOf("Stick") - Vec2{400});
    EXPECT_NEAR(stick->InputDirection().x, -0.707f, 0.001f);
    Lift();
    EXPECT_EQ(stick->InputDirection(), Vec2{0});
}

TEST_F(VenturisWidgets, ATouchLineGrowsUnderTheFingerAndLocksNearItsEnd) {
    MakeCanvas(
        "- {RectTransform: {anchor: BottomLeft, position: 100, size: [400, 20]},"
        " Pelmar.Venturis.TouchLine: {_lockAtMaxSize: true}}");
    const auto line = Find<TouchLine>();
    // The described width of 400 is the most the line can reach; it starts at 0.
    EXPECT_EQ(line->GetRect().Width(), 0);

    Press({494, 110});
    EXPECT_NEAR(line->Size(), 394, 0.01f);
    // The line begins at x = 100, so 494 gave 394 and left it free. 396 is near enough to 400 to
    // lock it, and the move back to 200 no longer shortens it.
    Move({496, 110});
    Move({200, 110});
    EXPECT_EQ(line->GetRect().Width(), 400);
    EXPECT_TRUE(line->Locked());
}

TEST_F(VenturisWidgets, ATouchLineSeesTheFingerThroughItsOwnCamera) {
    MakeCanvas(
        "- {RectTransform: {anchor: BottomLeft, position: 100, size: [400, 20]}, Pelmar.Venturis.TouchLine: {_camera: "
        "Lens}}\n"
        "- {name: Lens, Camera: {orthographic: true}}");
    // Through this camera a pixel lies 100 units to the right of where the line's own canvas puts it.
    const auto lens = Find<Camera>("Lens");
    lens->SetOrthographicSize(Screen::Height() / 2.0f);
    lens->GetTransform().SetPosition({Screen::Size() / 2.0f + Vec2{100, 0}, -10});
    const auto line = Find<TouchLine>();

    // On the line's own canvas this finger would give 300 - 100 = 200. The lens moves it 100 to
    // the right, hence 300.
    Press({300, 110});
    EXPECT_NEAR(line->Size(), 300, 0.01f);
}

TEST_F(VenturisWidgets, ScreenShapeAndCaseAreApplied) {
    MakeCanvas(R"(
- name: Moved
  RectTransform: {}
  Text: {text: "über"}
  Pelmar.Venturis.OverrideCase: {}
  Pelmar.Venturis.AspectRatioAdapter:
    _settings: [{Max: 1, Position: 1}, {Min: 1, Max: 3, Position: 2}, {Max: 9, Position: 3}]
- {RectTransform: {}, Pelmar.Venturis.AspectRatioToggler: {}, children: [{name: Landscape}]}
)");
    // The first letter lies outside ASCII, so changing case byte by byte would leave it small.
    EXPECT_EQ(Find<Text>()->GetText(), "ÜBER");
    // The second range is the one that applies, so the screen's ratio lies between 1 and 3. The
    // third range reaches up to 9 but comes later in the list.
    EXPECT_EQ(Find<RectTransform>("Moved")->AnchoredPosition(), Vec2{2});
    EXPECT_FALSE(Find<SceneObject>("Landscape")->ActiveSelf());
}

} // namespace
