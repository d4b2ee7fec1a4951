/*
 * Checks tapping, dragging, toggling and disabling on the button and on its twin class, using
 * canvases written as YAML. Listen records the callbacks under a label and Heard returns what has
 * gathered, so the order of callbacks is part of each check.
 */
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasGroup.h"
#include "tests/ui/WidgetTest.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/twins/PelmarButton.h"
#include "ui/twins/Widgets.h"

namespace {
using namespace Pelmar;
using namespace Vantel;

using Buttons = Testing::WidgetTest;

TEST_F(Buttons, ATapClicksUnlessItIsDraggedFarOrLeavesTheButton) {
    MakeCanvas(R"(
- {name: Host, include: Widgets/Button, RectTransform: {position: [0, 400]}}
- {name: Twin, include: Widgets/Venturis/Button}
- {name: Bare, RectTransform: {size: [800, 168], position: [0, -400]}, Pelmar.UI.PelmarButton: {}}
)");
    Listen(Find<UI::PelmarButton>("Host")->OnUp, "Host");
    Listen(Find<Venturis::PelmarButton>()->OnUp, "Twin");
    Listen(Find<UI::PelmarButton>("Bare")->OnUp, "Bare");

    for (const std::string name : {"Host", "Twin", "Bare"}) {
        Tap(name);
        EXPECT_EQ(Heard(), name);

        // The drag begins at the first move, of 50 pixels.
        Swipe(CentreOf(name), {100, 0}, 2);
        // 100 pixels in two moves still count as a tap, while the 102 below are too far.
        EXPECT_EQ(Heard(), name);
        Swipe(CentreOf(name), {102, 0}, 2);
        // Moves just 30 pixels, but ends 100 above the centre. Bare is 168 high, so its edge lies
        // at 84 and the release falls outside.
        Swipe(CentreOf(name) + Vec2{0, 70}, {0, 30}, 1);
        EXPECT_EQ(Heard(), "");

        Press(CentreOf(name));
        Move(CentreOf(name) + Vec2{20, 0});
        Move(CentreOf(name) + Vec2{200, 0});
        // Hidden in the middle of a drag, the button misses the release. The tap that follows must
        // still click, so no trace of the drag may remain.
        Find<SceneObject>(name)->SetActive(false);
        Lift();
        Find<SceneObject>(name)->SetActive(true);
        Step(2);
        Tap(name);
        EXPECT_EQ(Heard(), name) << "after a drag that was cut short";
    }
}

TEST_F(Buttons, APressShowsAndSoundsAndADisabledOrHiddenButtonDoesNotClick) {
    Make("Pelmar.Services.AudioService: {_sfxTypeDescriptors: [{}], _audioFiles: [{SFX: UI_Tap_A, Clip: Sounds/Tap}]}");
    MakeCanvas("- {name: Play, include: Widgets/Button, Pelmar.UI.PelmarButton: {IsToggle: true}}");
    const auto button = Find<UI::PelmarButton>();
    Listen(button->OnUp, "up");
    Listen(button->OnDisabledUp, "refused");
    Listen(button->OnToggle, "toggle");

    Press(CentreOf("Play"));
    EXPECT_LT(Find<CanvasGroup>("Face")->Alpha(), 0.8f);
    Lift();
    EXPECT_EQ(Scenes::FindAll<AudioSource>(Inactive::Include).size(), 2u);
    Tap("Play");
    // The press and lift above were the first click and turned the toggle on, and the tap turns it
    // off. The up callback comes before the toggle's.
    EXPECT_EQ(Heard(), "up, toggle true, up, toggle false");

    button->SetDisabled(true);
    Tap("Play");
    EXPECT_EQ(Heard(), "refused");

    button->SetVisible(false);
    // Hiding takes time, so the controls are listed half a second later.
    RunFor(0.5f);
    EXPECT_THAT(Controls(), testing::IsEmpty());
}

TEST_F(Buttons, AToggleGroupKeepsOneOnAndAResetFreesTheLastChoice) {
    MakeCanvas(R"(
- name: Group
  RectTransform: {}
  PelmarToggleGroup: {_defaultToggle: B}
  children:
    - {name: A, include: Widgets/Button, Pelmar.UI.PelmarButton: {IsToggle: true}}
    - {name: B, include: Widgets/Button, RectTransform: {position: [0, 300]}, Pelmar.UI.PelmarButton: {IsToggle: true}}
    - {name: Plain, include: Widgets/Button, RectTransform: {position: [0, 600]}}
)");
    const auto group = Find<PelmarToggleGroup>();
    const auto a = Find<UI::PelmarButton>("A");
    Listen(a->OnToggle, "A");
    Listen(Find<UI::PelmarButton>("B")->OnToggle, "B");

    Tap("B");
    group->ResetToggleGroup();
    // B is on from the start as the default, so tapping it and resetting to it change nothing and
    // must stay silent.
    EXPECT_EQ(Heard(), "");

    Tap("A");
    // The old choice goes off before the new one comes on. The chosen button is then disabled, so
    // a tap cannot leave the group without a choice.
    EXPECT_EQ(Heard(), "B false, A true");
    EXPECT_TRUE(a->IsDisabled());

    group->ResetToggleGroup();
    EXPECT_EQ(Heard(), "A false, B true");
    // Without this release, A could not be chosen again after a reset.
    EXPECT_FALSE(a->IsDisabled());
    // Plain is not set up as a toggle, so it is refused as a default.
    EXPECT_THROW(group->SetDefaultToggle(Find<UI::PelmarButton>("Plain")), std::invalid_argument);
}

} // namespace
