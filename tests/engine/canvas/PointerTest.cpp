/*
 * Feeds finger input to canvases and checks which object hears of it, in what order, and which
 * controls and texts count as reachable or readable. The witness components append a word per
 * event to the fixture's log, so comparing one string also shows events that are missing or come
 * twice. Controls are tested both by tapping them and by asking for the list, and the two have to
 * agree.
 */
#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/InputFeed.h"
#include "tests/support/CanvasTest.h"

using namespace Vantel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const Vec2 Middle{540, 1080};

// Holds a reference to the log, so the string has to outlive the component.
struct Witness : Component, IPressHandler, IHoverHandler {
    explicit Witness(std::string& log) : _log(log) {}
    void HandleEnter(const PointerEvent&) override { _log += "enter "; }
    void HandlePress(const PointerEvent&) override { _log += "press "; }
    void HandleRelease(const PointerEvent&) override { _log += "release "; }
    void HandleClick(const PointerEvent&) override { _log += "click "; }
    void HandleExit(const PointerEvent&) override { _log += "exit "; }
    std::string& _log;
};

struct DragWitness : Component, IDragHandler {
    explicit DragWitness(std::string& log) : _log(log) {}
    void HandleDragBegin(const PointerEvent&) override { _log += "begin "; }
    void HandleDrag(const PointerEvent& pointer) override { _log += fmt::format("drag{} ", pointer.WorldDelta().x); }
    void HandleDragEnd(const PointerEvent&) override { _log += "end "; }
    std::string& _log;
};

struct Pointer : Testing::CanvasTest {
    // The log is a member of this class and is gone before the base destructor runs. Stopping the
    // engine here ends the witnesses' work while the string they write to still exists.
    ~Pointer() override { StopEngine(); }

    // Only Face has an image to hit, while the witness sits on its parent Key, so events have to
    // travel up to it. List lies further up, for tests that want a drag handler beyond the pressed
    // object.
    void MakeKey() {
        MakeCanvas(R"(
- name: List
  RectTransform: {anchor: Stretch}
  children: [{name: Key, RectTransform: , children: [{name: Face, RectTransform: {size: 200}, Image: }]}])");
        Find<SceneObject>("Key")->AddComponent<Witness>(log);
    }
    // The move of 10 is too short to begin a drag; the one to 30 begins it and reports the 20
    // since the previous position. The Step without movement must add no further drag.
    void Swipe() {
        Press(Middle);
        Move(Middle + Vec2{10, 0});
        Move(Middle + Vec2{30, 0});
        Step();
        Lift();
    }

    std::string log;
};

TEST_F(Pointer, EventsComeInOrder) {
    MakeKey();
    Find<SceneObject>("Key")->AddComponent<DragWitness>(log);
    Swipe();
    // With the drag handler on the pressed object itself, the swipe still counts as a click, which
    // comes between the release and the end of the drag.
    EXPECT_EQ(log, "enter press begin drag20 release click end exit ");
}

TEST_F(Pointer, ADragGoesToTheNearestHandlerAboveAndIsThenNoClick) {
    MakeKey();
    // Now the drag belongs to an object above the pressed one, which costs Key its click.
    Find<SceneObject>("List")->AddComponent<DragWitness>(log);
    Swipe();
    EXPECT_EQ(log, "enter press begin drag20 release end exit ");
}

TEST_F(Pointer, TheReleaseGoesToThePressedObjectButLeavingOrCancellingIsNoClick) {
    MakeKey();
    Press(Middle);
    Move({10, 10});
    Lift();
    // Taking the log out empties it, so the second half is compared on its own.
    EXPECT_EQ(std::exchange(log, ""), "enter press exit release ");

    Press(Middle);
    // A cancelled press ends with the same events as one that left the object: exit and release,
    // but no click.
    InputFeed::Cancel();
    Step();
    EXPECT_EQ(log, "enter press exit release ");
}

TEST_F(Pointer, ASecondFingerIsIgnoredAndThePressedObjectMayGo) {
    MakeKey();
    Press(Middle);
    // The same spot under another finger's id, which must add no events of its own.
    InputFeed::Press(Middle, 1);
    // The pressed object goes while both fingers are down, so neither the lift nor the release has
    // anyone left to tell, and the log ends with the press.
    Find<SceneObject>("Canvas")->Destroy();
    Step();
    Lift();
    InputFeed::Release(1);
    Step();
    EXPECT_EQ(log, "enter press ");
}

TEST_F(Pointer, AControlThatIsCoveredHiddenOrNotInteractableIsNeitherTappedNorListed) {
    // One row of the table: fields added to the button's parent, to the button and to a cover
    // stretched over the whole canvas, and whether the button can then be reached.
    struct Case {
        const char* parent;
        const char* button;
        const char* cover;
        bool reachable;
    };
    // A cover without an image blocks nothing, but a fully transparent image does. A cover with a
    // canvas of its own goes by its order: 1 puts it above the button, -1 below.
    const Case cases[] = {
        {"", "", "", true},
        {"", "", "Image: {color: $Clear}", false},
        {"", "", "Image: {hitTarget: false}", true},
        {"", "", "Image: , CanvasGroup: {blocksPointer: false}", true},
        {"", "", "Image: , Canvas: {order: 1}", false},
        {"", "", "Image: , Canvas: {order: -1}", true},
        {"active: false", "", "", false},
        {"CanvasGroup: {alpha: 0}", "", "", false},
        {"CanvasGroup: {interactable: false}", "", "", false},
        {"RectMask: ", "", "", false},
        {"", "interactable: false", "", false},
        {"", "enabled: false", "", false},
    };
    for (const auto& [parent, button, cover, reachable] : cases) {
        SCOPED_TRACE(fmt::format("{} / {} / {}", parent, button, cover));
        const auto canvas = MakeCanvas(fmt::format(R"(
- {{name: Parent, RectTransform: , children: [{{name: Go, include: Shared/Button, Button: {{{}}}}}], {}}}
- {{name: Cover, RectTransform: {{anchor: Stretch}}, {}}})",
                                                   button, parent, cover));
        // Declared anew for each case, since the listener holds a reference to it; the canvas with
        // that listener is destroyed before the loop goes round.
        bool clicked = false;
        Find<Button>()->OnClick.Add([&] { clicked = true; });
        Tap(Middle);
        EXPECT_EQ(clicked, reachable);
        EXPECT_EQ(Controls().size(), reachable ? 1 : 0);
        canvas->Destroy();
        Step();
    }
}

TEST_F(Pointer, APartlyCoveredControlIsListedWhereItCanBeHit) {
    MakeCanvas(R"(
- {name: Outside, RectTransform: {anchor: Stretch}, Image: , Button: }
- {name: Dialogue, include: Shared/Panel, RectTransform: {size: 600}}
- {name: Away, include: Shared/Button, RectTransform: {position: [2000, 0]}})");
    const auto controls = Canvases::ReachableControls();
    ASSERT_THAT(Controls(), ElementsAre("Outside"));
    // The panel is 600 wide around the middle, so its nearest edge is 300 away. A point that still
    // hits Outside has to be farther off than that. Away lies off the screen and is not listed.
    EXPECT_GT(glm::distance(controls[0].pixel, Middle), 300);
}

TEST_F(Pointer, OnlyReadableTextsAreListed) {
    // The first text lies under the backdrop, and the last three are faded, off the screen or
    // masked away. The one left is listed without its color tags.
    MakeCanvas(R"(
- {RectTransform: {size: 300}, Text: {text: covered}}
- {include: Shared/Backdrop}
- {RectTransform: {size: 300}, Text: {text: "1 / <color=#FFCC00>2</color>"}}
- {RectTransform: {size: 300}, Text: {text: faded}, CanvasGroup: {alpha: 0.01}}
- {RectTransform: {size: 300, position: [900, 0]}, Text: {text: away}}
- {RectTransform: , RectMask: , children: [{RectTransform: {size: 300}, Text: {text: masked}}]})");
    EXPECT_THAT(Canvases::VisibleTexts(), ElementsAre("1 / 2"));
}

TEST_F(Pointer, WorldCanvasesAreHitThroughTheCameraTheNearestFirst) {
    // A scale of 0.01 makes each button one world unit wide. Near, at half the distance of Far,
    // hides it completely even when turned by 30 degrees, so Far is not listed.
    Make(R"(
children:
  - {name: Eye, tag: MainCamera, Camera: }
  - {name: Near, RectTransform: {size: 100, scale: 0.01, z: 3, rotation: [0, 30, 0]}, Canvas: {space: World}, Image: , Button: }
  - {name: Far, RectTransform: {size: 100, scale: 0.01, z: 6}, Canvas: {space: World}, Image: , Button: }
  - {name: Sky, RectTransform: , Canvas: {camera: Eye, distance: 50}, Image: })");
    Step();
    EXPECT_THAT(Controls(), ElementsAre("Near"));
    // This point is above both buttons, so the hit falls through to Sky, 50 units from the camera.
    EXPECT_EQ(Canvases::HitTest({540, 2000}).object->Name(), "Sky");

    // Turned round, the camera has the world buttons behind it, while Sky moves with the camera
    // and is still hit.
    Find<Transform>("Eye")->SetLocalEulerAngles({0, 180, 0});
    EXPECT_THAT(Controls(), IsEmpty());
    EXPECT_EQ(Canvases::HitTest(Middle).object->Name(), "Sky");
}

} // namespace
