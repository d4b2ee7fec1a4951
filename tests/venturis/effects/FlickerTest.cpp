/*
 * Renders flickers at chosen points of progress and checks what reaches the canvas groups, events
 * and materials below them. A `Flicker` bends the progress by its curve and hands the result to
 * its effects. Calling `Render` by hand gives exact values, while `RenderTo` needs running time
 * and so a tolerance halfway.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "tests/venturis/screens/ScreenTest.h"
#include "venturis/effects/Flicker.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace {

class FlickerTest : public Testing::ScreenTest {
protected:
    static float Alpha(std::string_view name) { return Find<CanvasGroup>(name)->Alpha(); }
};

TEST_F(FlickerTest, ANestedFlickerKeepsItsSubtreeAndWhatIsAddedWaitsForASync) {
    AddAsset("Group.yaml",
             "{type: Template, RectTransform: {}, CanvasGroup: {}, Pelmar.Venturis.CanvasGroupFlicker: {}}");
    const auto flicker =
        Make(R"({name: Root, include: Group, Pelmar.Venturis.Flicker: {_curve: {0: 0, 1: 0.5}}, children: [
        {Pelmar.Venturis.GraphicColorFlicker: {}, children: [{name: Deep, include: Group}]},
        {Pelmar.Venturis.Flicker: {_curve: {0: 1, 1: 0}}, children: [{name: Owned, include: Group}]}]})")
            ->GetComponent<Flicker>();
    Make("{name: Late, include: Group}", &flicker->GetTransform());
    // The root's curve turns 0.5 into 0.25, which Root and Deep show. The nested flicker is handed
    // that 0.25, not the raw 0.5, and its falling curve makes 0.75 of it.
    flicker->Render(0.5f);
    EXPECT_THAT((std::array{Alpha("Root"), Alpha("Deep"), Alpha("Owned"), Alpha("Late")}),
                ElementsAre(0.25f, 0.25f, 0.75f, 1));

    flicker->SyncFlickers();
    Step(2);
    EXPECT_EQ(Alpha("Late"), 0.25f);
    // An enabled flicker would take Root to 0.5 on the next line.
    flicker->SetEnabled(false);
    flicker->Render(1);
    EXPECT_EQ(Alpha("Root"), 0.25f);
}

TEST_F(FlickerTest, RenderToArrivesInASecondAndLastsAsLongAsTheCurve) {
    const auto flicker = Open<Flicker>(
        "name: Root, Pelmar.Venturis.CanvasGroupFlicker: {}, Pelmar.Venturis.Flicker: {_curve: {0: 0, 1: 1, 2: 1}}");
    const RoutineHandle moving = Start(flicker->RenderTo(1));
    RunFor(0.5f);
    EXPECT_NEAR(Alpha("Root"), 0.5, 0.02);
    // At 1.9 seconds the alpha has long arrived, but the routine runs on to the curve's last key
    // at 2.
    RunFor(1.4f);
    EXPECT_EQ(Alpha("Root"), 1);
    EXPECT_TRUE(moving.IsRunning());
    RunFor(0.2f);
    EXPECT_FALSE(moving.IsRunning());
}

TEST_F(FlickerTest, AnEventIsRaisedOnceEachTimeItsValueIsPassed) {
    const auto flicker = Open<Flicker>(R"(Pelmar.Venturis.Flicker: {}, Pelmar.Venturis.EventFlicker: {_eventSettings: [
        {Value: 0.5, Direction: GreaterThan, Event: {call: Say, with: up}},
        {Value: 0.2, Direction: LessThan, Event: {call: Say, with: down}}]})");
    // 0.5 is not above 0.5, so the first `up` comes at 0.6. Falling back to 0.5 arms it again for
    // 0.7.
    for (const float progress : {0.5f, 0.6f, 1.0f, 0.5f, 0.7f, 0.1f, 0.0f}) flicker->Render(progress);
    EXPECT_THAT(Said(), ElementsAre("up", "up", "down"));
}

TEST_F(FlickerTest, AMaterialIsCopiedAndItsIntegersAreRoundedUp) {
    const auto flicker = Open<Flicker>(R"(Image: {}, Pelmar.Venturis.Flicker: {}, Pelmar.Venturis.MaterialFlicker: {
        _floats: [{Property: F, From: 2, To: 4}], _integers: [{Property: I, From: 0, To: 5}],
        _vectors: [{Property: V, From: [0, 0], To: [2, 4]}]})");
    // 5 * 0.25 is 1.25, which becomes 2 as an integer.
    flicker->Render(0.25f);
    const Shared<Material> material = flicker->GetComponent<Image>()->GetMaterial();
    EXPECT_EQ(material->GetFloat("F"), 2.5f);
    EXPECT_EQ(material->GetInteger("I"), 2);
    EXPECT_EQ(material->GetVector("V"), (Vec4{0.5f, 1, 0, 0}));
    EXPECT_EQ(Open<Image>("Image: {}")->GetMaterial()->GetFloat("F"), 0);
}

} // namespace
