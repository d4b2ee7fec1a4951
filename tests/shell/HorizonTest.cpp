#include <cmath>

#include <fmt/format.h>

#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "shell/experience/Horizon.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace Pelmar;

namespace {

class HorizonTest : public Testing::EngineTest {
public:
    HorizonTest() {
        AddAsset("Disc.yaml", "{type: Mesh, shape: Disc, radius: 100}");
        AddAsset("Quad.yaml", "{type: Mesh, shape: Quad, size: [1, 1, 0]}");
    }

    Handle<SceneObject> MakeGround(std::string_view name, float height) {
        return Make(
            fmt::format("{{name: {}, Transform: {{position: [0, {}, 0]}}, MeshRenderer: {{mesh: Disc}}, "
                        "Pelmar.Horizon: {{}}}}",
                        name, height));
    }
};

TEST_F(HorizonTest, TheSkyIsHiddenBelowTheDipOfTheNearestEdgeOfTheGround) {
    MakeGround("Sea", -2);
    Step();
    struct Case {
        Vec3 eye;
        float expected;
    };
    for (const auto& [eye, expected] : {
             Case{{0, 8, 0}, -std::atan2(10.0f, 100.0f)},
             Case{{30, 8, -40}, -std::atan2(10.0f, 50.0f)}, // the edge is nearer on one side
             Case{{99, 8, 0}, -std::atan2(10.0f, 1.0f)},
             Case{{120, 8, 0}, -Pi / 2}, // beyond the edge, nothing is hidden whichever way one looks
             Case{{0, -3, 0}, -Pi / 2},  // nor from below
         }) {
        EXPECT_NEAR(Horizon::SkyDownTo(eye), expected, 1e-5f) << eye.x << ", " << eye.y;
    }
}

TEST_F(HorizonTest, OnlyAnEnabledGroundWithItsMeshShownCounts) {
    const Handle<SceneObject> sea = MakeGround("Sea", -2);
    const Handle<SceneObject> plain = MakeGround("Plain", 4);
    Step();
    const Vec3 eye{0, 8, 0};
    EXPECT_NEAR(Horizon::SkyDownTo(eye), -std::atan2(4.0f, 100.0f), 1e-5f) << "the higher ground hides more";

    plain->GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_NEAR(Horizon::SkyDownTo(eye), -std::atan2(10.0f, 100.0f), 1e-5f);
    sea->SetActive(false);
    EXPECT_EQ(Horizon::SkyDownTo(eye), -Pi / 2);
    plain->GetComponent<MeshRenderer>()->SetEnabled(true);
    plain->GetComponent<Horizon>()->SetEnabled(false);
    EXPECT_EQ(Horizon::SkyDownTo(eye), -Pi / 2);
}

TEST_F(HorizonTest, TheLowerBackdropIsLeftOutOnlyWhereTheGroundHidesAllOfIt) {
    // A level camera 10 above the ground, whose lower backdrop, 200 ahead, ends 4 below the eye.
    const Handle<SceneObject> camera = Make(R"(
        name: Eye
        Transform: {position: [0, 8, 0]}
        Camera: {}
        Pelmar.FloorView: {_backdrop: Backdrop, _lowerBackdrop: Lower}
        children:
          - name: Backdrop
            Transform: {position: [0, 0, 200], scale: [100, 100, 1]}
            MeshRenderer: {mesh: Quad}
            children: [{name: Lower, Transform: {position: [0, -0.54, 0]}, MeshRenderer: {mesh: Quad}}])");
    const Handle<SceneObject> lower = Find<SceneObject>("Lower");
    const Handle<SceneObject> sea = MakeGround("Sea", -2);
    Step();
    // Its top corners lie 1.1 degrees below level, and the ground hides only what lies 5.7 below.
    EXPECT_TRUE(lower->ActiveSelf());

    camera->GetTransform().SetPosition({0, -1.5f, 0});
    Step();
    // Half a metre above the ground, all that lies 0.3 degrees below level is ground.
    EXPECT_FALSE(lower->ActiveSelf());
    EXPECT_TRUE(Find<SceneObject>("Backdrop")->ActiveSelf());

    sea->SetActive(false);
    Step();
    EXPECT_TRUE(lower->ActiveSelf());
}

} // namespace
