/*
 * Packs small YAML templates around a test component and checks both outcomes. Good input is built
 * into live objects whose links and events are then followed; bad input must fail with a message
 * that begins with its file and line.
 */
#include "engine/assets/Bundles.h"
#include "engine/reflect/Type.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Project.h"

using namespace Vantel;

namespace {

// Has one field of each kind the tests need: a colour, a number, a link to an object, a link to an
// asset, and an event.
struct Lamp final : Component {
    static void Describe(Type<Lamp>& type) {
        type.Field("color", &Lamp::color);
        type.Field("power", &Lamp::power);
        type.Field("shade", &Lamp::shade);
        type.Field("spare", &Lamp::spare);
        type.Event("OnLit", &Lamp::OnLit);
    }

    // The packer runs this too: the case with power -1 expects this text behind the file and line.
    void Check() const override {
        if (power < 0) throw std::invalid_argument{"the power is negative"};
    }

    Color color;
    int power = 0;
    Handle<Transform> shade;
    Shared<Template> spare;
    Event<> OnLit;
};
VANTEL_TYPE(Lamp);

using PackerTest = Testing::EngineTest;

// Both sides include the same stand, the second time with its path in other letter case. Bulb,
// Shade and Stand must resolve within each copy, so raising the right lamp's event switches off
// the right stand alone. The target is still called Stand there, though the object is named Right.
// The override replaces the power of 40 and leaves the colour as it was.
TEST_F(PackerTest, EachIncludeKeepsItsOwnNamesAndTakesItsOverrides) {
    AddAsset("Palette.yaml", "{type: Constants, Amber: '#FFCC00'}");
    AddAsset("Parts/Stand.yaml", R"(
type: Template
children:
  - {name: Bulb, Lamp: {power: 40, color: $Amber, shade: Shade, OnLit: {target: Stand, call: SetActive, with: false}}}
  - {name: Shade}
)");
    Make(R"(
constants: {Bright: 100}
children:
  - {name: Left, include: Parts/Stand}
  - {name: Right, include: parts/stand, override: {Bulb: {Lamp: {power: $Bright}}}, children: [{name: Cord}]}
)");
    const Handle<Transform> right = Find<Transform>("Right");
    const Handle<Lamp> lamp = right->Find("Bulb")->GetComponent<Lamp>();
    EXPECT_EQ(lamp->power, 100);
    EXPECT_EQ(Color32::From(lamp->color), (Color32{255, 204, 0, 255}));
    EXPECT_EQ(lamp->shade, right->Find("Shade"));
    // The include's own children, Bulb and Shade, take places 0 and 1; added ones follow.
    EXPECT_EQ(right->Child(2)->Name(), "Cord");

    lamp->OnLit.Raise();
    EXPECT_FALSE(right->Object().ActiveSelf());
    EXPECT_TRUE(Find<SceneObject>("Left")->ActiveSelf());
}

TEST_F(PackerTest, ATypoFailsWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"Lump: {}", "unknown type 'Lump'"},
        {"Lamp: {powr: 1}", "Lamp has no field 'powr'"},
        {"Lamp: {power: much}", "expected a whole number, found a text"},
        {"Lamp: {power: -1}", "the power is negative"},
        {"Lamp: {power: $Much}", "there is no constant 'Much'"},
        {"Lamp: {shade: Nobody}", "there is no object 'Nobody' with a Transform"},
        {"Lamp: {shade: Twin}", "two objects called 'Twin' are equally near"},
        {"Lamp: {spare: Parts/Missing}", "there is no asset 'Parts/Missing'"},
        {"Lamp: {OnLit: {call: Explode}}", "there is no object '.' with an operation 'Explode'"},
        {"Lamp: {OnLit: {call: SetActive}}", "the event's arguments do not fit 'SetActive'"},
        {"include: Room", "a template includes itself"},
        {"override: {Nobody: {}}", "'Nobody' names 0 objects here"},
        {"layer: Attic", "'Attic' is not one of: Default"},
        {"children: []", "'children' stands twice"},
    };
    for (const auto& [line, message] : cases) {
        const auto pack = [source = "type: Template\nchildren: [{name: Twin}, {name: Twin}]\n" + line] {
            Packer::Project project;
            project.Add(Packer::Package, "Room.yaml", "Room.yaml", ToBytes(source));
            Packer::Check(project.Cook(Packer::Kitchen{{}}));
        };
        EXPECT_THAT(pack, testing::ThrowsMessage<DataError>(testing::StartsWith("Room.yaml:3: " + message)));
    }
}

} // namespace
