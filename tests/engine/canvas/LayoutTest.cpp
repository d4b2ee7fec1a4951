/*
 * Checks where rectangles end up on a canvas, given their anchors, margins, the shape of the
 * screen and the layout rules of their parents, and that layout rests while nothing changes. Box()
 * finds a rectangle by name and takes its bounds through the world matrix, so the result includes
 * the effect of every parent. Most expected boxes follow from a canvas of 1080 by 2160.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/Planar.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutRule.h"
#include "engine/device/DeviceState.h"
#include "tests/support/CanvasTest.h"

using namespace Vantel;

namespace {

struct CanvasLayout : Testing::CanvasTest {
    /// Left, bottom, width and height on the canvas.
    static std::vector<int> Box(std::string_view name) {
        const Handle<RectTransform> rect = Find<RectTransform>(name);
        const Rect box = BoundsOf(rect->LocalRect(), rect->WorldMatrix());
        return {RoundToInt(box.x), RoundToInt(box.y), RoundToInt(box.width), RoundToInt(box.height)};
    }
};

TEST_F(CanvasLayout, AnchorsSizesAndMarginsPlaceARectangleInWhateverOrderTheyAreWritten) {
    // Margins run left, bottom, right, top: 1080 - 10 - 30 = 1040 wide and 2160 - 20 - 40 = 2100
    // high. Along a stretched axis they win over size, even when size is written later. In the
    // last case the anchors span 540 by 540, and a sizeDelta of -40 leaves 500 by 500.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"size: [100, 60]", {490, 1050, 100, 60}},
        {"anchor: TopRight, position: [-10, -20], size: 100", {970, 2040, 100, 100}},
        {"margins: [10, 20, 30, 40], size: 999, anchor: Stretch", {10, 20, 1040, 2100}},
        {"anchor: StretchBottom, margins: 40, position: [0, 5], size: [999, 200]", {40, 5, 1000, 200}},
        {"anchorMin: [0.5, 0], anchorMax: [1, 0.25], sizeDelta: -40", {560, 20, 500, 500}},
    };
    for (const auto& [fields, box] : cases) {
        const auto canvas = MakeCanvas(fmt::format("- {{name: It, RectTransform: {{{}}}}}", fields));
        EXPECT_EQ(Box("It"), box) << fields;
        canvas->Destroy();
        Step();
    }
}

TEST_F(CanvasLayout, SettingAPositionOrASizeKeepsTheAnchors) {
    MakeCanvas("- {name: It, RectTransform: {anchor: StretchTop, size: 100}}");
    const Handle<RectTransform> rect = Find<RectTransform>("It");
    rect->SetWidth(200);
    rect->SetPosition({300, 500, 0});
    EXPECT_EQ(Box("It"), (std::vector{200, 400, 200, 100}));
    // The anchors still span the full width of 1080, so a width of 200 is stored as 200 - 1080 =
    // -880.
    EXPECT_EQ(rect->SizeDelta(), Vec2(-880, 100));
    // Local points count from the pivot, here the middle of the top edge, which SetPosition put at
    // 300, 500.
    EXPECT_EQ(rect->ScreenToLocal({310, 480}), Vec2(10, -20));
}

TEST_F(CanvasLayout, AScreenOfAnyShapeHasRoomForTheReferenceResolution) {
    Make("include: Shared/Screen\nname: Screen");
    // The boxes fit a reference of 1440 by 2560 and the smaller of the two scales. For 1200 by
    // 1600 these are 0.83 and 0.625, so the canvas is 1200 / 0.625 = 1920 wide and 2560 high.
    const std::pair<Vec2, std::vector<int>> cases[] = {
        {{1080, 2160}, {0, 0, 1440, 2880}}, {{1080, 1920}, {0, 0, 1440, 2560}}, {{1200, 1600}, {0, 0, 1920, 2560}}};
    for (const auto& [screen, box] : cases) {
        DeviceState::Current().screenWidth = RoundToInt(screen.x);
        DeviceState::Current().screenHeight = RoundToInt(screen.y);
        Step();
        EXPECT_EQ(Box("Screen"), box);
    }
}

TEST_F(CanvasLayout, RowsAndGridsPlaceTheirActiveChildren) {
    MakeCanvas(R"(
- name: Row
  RectTransform: {anchor: BottomLeft, size: [400, 100]}
  Row: {spacing: 20, align: TopRight, padding: 10}
  children:
    - {name: A, RectTransform: {size: 50}}
    - {name: Off, active: false, RectTransform: {size: 50}}
    - {name: B, RectTransform: {size: [100, 30], pivot: 1}}
- name: Grid
  RectTransform: {anchor: BottomLeft, size: [400, 0]}
  Grid: {columns: 2, cell: 100, spacing: 20, fit: true}
  children: [{name: C, RectTransform: }, {name: D, RectTransform: }, {name: E, RectTransform: }])");
    // The row is packed from the right: B ends at 400 - 10 = 390 and starts at 290, and A starts
    // at 290 - 20 - 50 = 220. The inactive child takes up neither width nor spacing, and B's own
    // pivot does not shift it.
    EXPECT_EQ(Box("A"), (std::vector{220, 40, 50, 50}));
    EXPECT_EQ(Box("B"), (std::vector{290, 60, 100, 30}));
    // Two cells and a gap are 220 wide, centred in 400, so the columns start at 90 and 210.
    // Fitting makes the grid 220 high, which puts the first row at 120 and the second at 0.
    EXPECT_EQ(Box("D"), (std::vector{210, 120, 100, 100}));
    EXPECT_EQ(Box("E"), (std::vector{90, 0, 100, 100}));
}

TEST_F(CanvasLayout, AColumnOfWrappedTextsSettlesWithinTheFrame) {
    MakeCanvas(R"(
- name: List
  RectTransform: {size: [300, 0]}
  Column: {fill: true, fit: true}
  children:
    - {name: First, RectTransform: , Text: {text: one, size: 40}, TextFitter: }
    - {name: Second, RectTransform: , Text: {text: two, size: 40}, TextFitter: })");
    const float line = Find<RectTransform>("First")->Height();
    EXPECT_NEAR(line, 48, 1);
    // The wrap depends on the width the column hands down, and the column's height on the wrapped
    // text. One Step has to settle both: two lines in First and one in Second.
    Find<Text>("First")->SetText("a text that takes two lines");
    Step();
    EXPECT_NEAR(Find<RectTransform>("List")->Height(), 3 * line, 0.01f);
}

// Counts how often the layout runs its rules, from a place on the canvas root.
struct CountedRule : LayoutRule {
    void Apply() override { ++applied; }
    int applied = 0;
};

TEST_F(CanvasLayout, AnUnchangedCanvasIsNotLaidOutAgain) {
    const auto root = MakeCanvas(R"(
- name: List
  RectTransform: {anchor: Stretch}
  Column: {fill: true}
  children: [{include: Shared/Button}, {name: Note, include: Shared/Body, TextFitter: }])");
    const Handle<CountedRule> rule = root->AddComponent<CountedRule>();
    Step();
    const std::uint64_t version = Find<Canvas>()->Tree().Version();
    // Building the canvas has already run the rule, so the count starts afresh here.
    rule->applied = 0;

    // Setting this text must leave the layout alone: ten frames on, the rule has not run and the
    // tree has kept its version.
    Find<Text>("Note")->SetText("");
    Step(10);
    EXPECT_EQ(rule->applied, 0);
    EXPECT_EQ(Find<Canvas>()->Tree().Version(), version);

    Find<Text>("Note")->SetText("New");
    Step();
    EXPECT_GT(rule->applied, 0);
    EXPECT_GT(Find<Canvas>()->Tree().Version(), version);
}

} // namespace
