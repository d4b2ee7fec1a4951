/*
 * Builds small canvases from YAML text and checks the batches made from the canvas tree: how many
 * there are, how much area their triangles cover, and when a mesh or material is made anew.
 * Batches() works from the tree's current items on each call, so a test can change a widget and
 * ask again to see the effect.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasBatches.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "tests/support/CanvasTest.h"

using namespace Vantel;

namespace {

struct CanvasMeshes : Testing::CanvasTest {
    static std::vector<CanvasBatch> Batches() { return MakeBatches(Find<Canvas>()->Tree().Items()); }

    // Adds up half the cross product's length for each three indices. Winding makes no difference
    // to the sum, and overlapping triangles count twice.
    static float Area(const Geometry& mesh) {
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices.at(mesh.indices[i + k]).position; };
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }
};

TEST_F(CanvasMeshes, WidgetsShareBatchesUnlessThatWouldChangeThePicture) {
    MakeCanvas(R"(
- {RectTransform: {size: 100, position: [0, 0]}, Image: , Text: {text: a}}
- {RectTransform: {size: 100, position: [0, 200]}, Image: , Text: {text: b}}
- {name: Last, RectTransform: {size: 100, position: [0, 400]}, Image: })");
    EXPECT_EQ(Batches().size(), 2);
    // While apart, the images can share one batch and the texts another. Now Last lies over the
    // text b and has to be drawn after it, so its image needs a third batch.
    Find<RectTransform>("Last")->SetAnchoredPosition({0, 200});
    EXPECT_EQ(Batches().size(), 3);
}

TEST_F(CanvasMeshes, FillsSlicesAndMasksCoverTheRightArea) {
    // The box is 200 by 200, so a fill of 0.25 leaves 10000 of 40000. In the mask case the child's
    // left edge is at 150 - 100 = 50 and the mask's right edge at 100, which leaves a corner of 50
    // by 50.
    const std::pair<const char*, float> cases[] = {
        {"Image: {fill: 0.25, fillFrom: Top}", 10000},
        {"Image: {fill: 0.375, fillFrom: Clockwise}", 15000},
        {"Image: {sprite: Sprites/Outline, hollow: true}", 200 * 200 - 112 * 112},
        {"Image: {sprite: Sprites/Halo}", 40000},
        {"Image: {sprite: Sprites/Streak, keepAspect: true}", 200 * 200 / 64},
        {"RectMask: , children: [{RectTransform: {size: 200, position: 150}, Image: }]", 2500},
    };
    for (const auto& [components, area] : cases) {
        const auto canvas = MakeCanvas(fmt::format("- {{RectTransform: {{size: 200}}, {}}}", components));
        EXPECT_NEAR(Area(Batches().at(0).geometry), area, 1) << components;
        // Batches() looks up a canvas without a name, so the old one has to be gone before the
        // next case.
        canvas->Destroy();
        Step();
    }
}

struct CountedGraphic : Graphic, IMaterialModifier {
    void BuildMesh(Geometry& mesh, const Rect& rect) override {
        ++meshed;
        Graphic::BuildMesh(mesh, rect);
    }
    // Keeps the copy it returns, so that the test can tell whether a batch uses this very
    // material.
    Shared<Material> ModifyMaterial(const Shared<Material>& base) override { return copy = base->Copy(); }

    int meshed = 0;
    Shared<Material> copy;
};

TEST_F(CanvasMeshes, MeshAndMaterialAreMadeOnlyWhenDrawnAndOutlastMovesAndFades) {
    MakeCanvas("- {name: It, RectTransform: {size: 100}, CanvasGroup: {alpha: 0.5}}");
    const Handle<CountedGraphic> graphic = Find<SceneObject>("It")->AddComponent<CountedGraphic>();
    Step();
    EXPECT_EQ(graphic->meshed, 0);

    const CanvasBatch first = Batches().at(0);
    EXPECT_EQ(first.material, graphic->copy);
    // The group's alpha of 0.5 is already in the vertex tint: 0.5 * 255 is about 128.
    EXPECT_NEAR(first.geometry.vertices.at(0).tint.a, 128, 1);
    graphic->GetRect().SetAnchoredPosition({50, 50});
    EXPECT_EQ(Batches().at(0).material, first.material);
    EXPECT_EQ(graphic->meshed, 1);

    // The new width calls for a new mesh and the invalidation for a new material; the move above
    // called for neither.
    graphic->GetRect().SetWidth(50);
    graphic->InvalidateMaterial();
    EXPECT_NE(Batches().at(0).material, first.material);
    EXPECT_EQ(graphic->meshed, 2);
}

} // namespace
