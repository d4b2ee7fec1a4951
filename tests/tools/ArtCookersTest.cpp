/*
 * Builds meshes and sprites from short YAML and SVG sources and measures the result. The `Model`
 * tests call the composer directly and look at bare geometry. The `ArtCookersTest` ones add an
 * asset and load it through the package bundle, so they cover cooking and loading together.
 */
#include "engine/assets/Bundles.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Yaml.h"
#include "tools/packer/mesh/Model.h"

using namespace Vantel;

namespace {

using ArtCookersTest = Testing::EngineTest;

std::vector<Geometry> Model(std::string_view yaml) {
    return Packer::ComposeModel(Packer::ParseYaml(yaml, "Model.yaml"));
}

/// Right only for a surface that is closed, and whose triangles all face outwards.
float Volume(const Geometry& geometry) {
    // A closed surface gives the same volume from any point, but a triangle whose plane holds the
    // apex adds nothing, so its absence would go unnoticed. This point lies off planes such as y =
    // 0, where the lathe and the extrusion have their bottoms.
    const Vec3 apex{0.3f, -2, 0.7f};
    float volume = 0;
    for (auto index = geometry.indices.begin(); index != geometry.indices.end(); index += 3) {
        const auto corner = [&](int k) { return geometry.vertices.at(index[k]).position - apex; };
        // Signed volume of the tetrahedron from the apex to one triangle; one that faces inwards
        // counts negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// Expected values are worked out by hand. The sphere's piece is half its latitudes and a quarter
// turn, so an eighth of 4π/3, or π/6. The capsule's height includes its caps: a sphere of 4π/3 and
// a cylinder of length 1 give 7π/3. The last box is mirrored, then repeated 2 and 3 times: 2 * 2 *
// 3 = 12. The tolerance of 2.5% leaves room for flat facets.
TEST(Model, EverySolidIsClosedAndFacesOutwards) {
    const std::pair<const char*, float> solids[] = {
        {"{shape: Box, size: [1, 2, 3]}", 6},
        {"{shape: Box, size: 2, round: 0.2}", 7.79f},
        {"{shape: Sphere, radius: 1}", 4 * Pi / 3},
        {"{shape: Sphere, radius: 1, latitude: [0, 90], arc: [10, 100]}", Pi / 6},
        {"{shape: Sphere, radius: 1, rough: [0.02, 0.5], faceted: true}", 4 * Pi / 3},
        {"{shape: Cylinder, radius: 2, innerRadius: 1, round: 0.02, arc: [0, 180]}", 1.5f * Pi},
        {"{shape: Cone, radius: 1, height: 3}", Pi},
        {"{shape: Capsule, radius: 1, height: 3}", 7 * Pi / 3},
        {"{shape: Torus, radius: 2, thickness: 1}", 0.935f * Pi * Pi},
        {"{shape: Torus, radius: 2, thickness: 1, segments: 64, tubeSegments: 4}", 0.5f * 4 * Pi * 0.998f},
        {"{shape: Lathe, points: [[0, 0], [1, 0], [1, 1], [0, 1]]}", Pi},
        {"{shape: Extrusion, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], thickness: 1, round: 0.05}", 3},
        {"{shape: Tube, path: [[0, 0, 0], [0, 1, 0], [0, 2, 0]], thickness: 2, segments: 32}", 2 * Pi},
        {"{shape: Box, position: [2, 0, 0], mirror: X, repeat: [{count: 2, step: 3}, {count: 3, turn: 40}]}", 12},
    };
    for (const auto& [yaml, volume] : solids) EXPECT_NEAR(Volume(Model(yaml).at(0)), volume, volume * 0.025f) << yaml;
}

/// Cut in the part's own space, before it is placed, and after its colours are laid on by its whole height.
TEST(Model, WhatLiesWhollyBelowAPartsHiddenHeightIsLeftOut) {
    // The box spans -0.5 to 0.5 in its own space. Only its bottom face lies wholly below 0.4, so 2
    // of 12 triangles and 4 of 24 vertices go; the sides stay whole and still reach down to 4.5
    // once placed. At 0.6 nothing is left.
    const Geometry box = Model("{shape: Box, topColor: '#000000', position: [0, 5, 0], hiddenBelow: 0.4}").at(0);
    EXPECT_EQ(box.indices.size(), 10 * 3);
    EXPECT_EQ(box.vertices.size(), 20);
    const auto [low, high] = std::ranges::minmax(box.vertices, {}, [](const Vertex& v) { return v.position.y; });
    EXPECT_EQ(low.position.y, 4.5f);
    EXPECT_EQ(low.tint, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(high.tint, (Color32{0, 0, 0, 255}));
    for (const std::uint32_t index : box.indices) EXPECT_LT(index, box.vertices.size());
    EXPECT_TRUE(Model("{shape: Box, hiddenBelow: 0.6}").at(0).Empty());
}

TEST(Model, AFaultIsReportedAtItsPart) {
    for (const std::string part :
         {"{shape: Ball}", "{shape: Box, colour: 1}", "{radius: 2}", "{shape: Lathe}", "{shape: Sphere, segments: 0}",
          "{shape: Torus, tubeSegments: 2}", "{shape: Sphere, repeat: {count: 60000}}"}) {
        EXPECT_THAT([&] { Model("parts:\n  - {shape: Box}\n  - " + part); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("Model.yaml:3")))
            << part;
    }
}

TEST_F(ArtCookersTest, PartsTakeTheirGroupsPlaceAndFinish) {
    AddAsset("Pair.yaml", R"({type: Mesh, color: "#FF0000", position: [0, 10, 0], parts: [
        {shape: Quad, slot: 1}, {shape: Box, color: "#0000FF", position: [2, 0, 0]}]})");
    const Shared<Mesh> mesh = Bundles::Package().Load<Mesh>("Pair");
    ASSERT_EQ(mesh->Parts().size(), 2u);
    EXPECT_EQ(mesh->Parts()[1].count, 6u);
    EXPECT_EQ(mesh->GetBounds().max, Vec3(2.5f, 10.5f, 0.5f));
    // The box has no slot and comes first, although the quad is listed before it. The quad sets no
    // colour and takes the group's red.
    EXPECT_EQ(mesh->GetGeometry().vertices.front().tint, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(mesh->GetGeometry().vertices.back().tint, (Color32{255, 0, 0, 255}));
}

TEST_F(ArtCookersTest, AnSvgKeepsItsNativeSizeAndItsTopAtTheTop) {
    AddAsset("Panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-scale="0.5"
        data-borders="1 2.5, 3 4" data-wrap="Repeat"><rect width="40" height="10" fill="#F00"/></svg>)");
    const Shared<Sprite> sprite = Bundles::Package().Load<Sprite>("Panel");
    const Shared<Texture> texture = Bundles::Package().Load<Texture>("Panel");
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    EXPECT_EQ(sprite->Borders(), Vec4(1, 2.5f, 3, 4));
    EXPECT_EQ(texture->Wrap(), TextureWrap::Repeat);
    // The scale of 0.5 makes 20 by 10 pixels of the 40 by 20 picture, while the sprite keeps its
    // size. Row 9 is the top one, inside the red upper half; row 0 is the empty bottom.
    EXPECT_EQ(texture->Pixels().At(19, 9), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->Pixels().At(19, 0).a, 0);
}

} // namespace
