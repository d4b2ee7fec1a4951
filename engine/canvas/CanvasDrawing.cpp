/*
 * Turns the flat item list of a canvas into draw items and places them for each view that asks.
 * Collect first settles whether and where the view shows the canvas, then rebuilds the batches if
 * the tree's version has moved, and last adds a copy of each to the list, so views can share one
 * set of meshes. HidesScreen reads the same items, but asks whether a single one of them covers
 * the whole screen by itself.
 */
#include "engine/canvas/CanvasDrawing.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasBatches.h"
#include "engine/canvas/RawImage.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/shading/EngineShaders.h"

namespace Vantel {
namespace {

/// Upright, and drawn with a plain material of its own.
bool IsPlainAndUpright(const CanvasItem& item) {
    // Turned, the box around it would be larger than it is.
    const bool upright = item.toCanvas[0].y == 0 && item.toCanvas[1].x == 0;
    // A modifier beside the graphic may hand back another material, so the one used for drawing
    // must be the very one it was given.
    const Shared<Material> material = item.graphic->MaterialForDrawing();
    return upright && material == item.graphic->GetMaterial() && material->GetShader() == EngineShader("UI/Default");
}

/// A raw image that shows all of its texture on all of the screen, the right way up and untinted.
bool FillsScreen(const CanvasItem& item, float scale) {
    const auto* image = dynamic_cast<const RawImage*>(item.graphic.Get());
    if (!image || !image->GetTexture() || image->UvRect() != Rect{0, 0, 1, 1} || !IsPlainAndUpright(item)) return false;
    const Rect bounds = item.Bounds();
    const Vec2 slack{1e-3f};
    // Mirroring leaves at zero the entries that IsPlainAndUpright looks at, so the signs are
    // checked here.
    return item.toCanvas[0].x > 0 && item.toCanvas[1].y > 0 && item.state.tint == Color::White &&
           image->GetColor() == Color::White && image->GetMaterial()->GetColor() == Color::White &&
           glm::all(glm::lessThanEqual(glm::abs(bounds.Min() * scale), slack)) &&
           glm::all(glm::lessThanEqual(glm::abs(bounds.Max() * scale - Screen::Size()), slack));
}

} // namespace

void CanvasDrawing::Collect(DrawList& list) {
    // Comes before Refresh, so that a view without this canvas causes no rebuild.
    const std::optional<Mat4> placement = PlacementIn(list);
    if (!placement) return;
    Refresh();
    const Vec3 center{_canvas.GetRect().LocalRect().Center(), 0};
    // Each batch is copied, since the placement differs between views while the kept ones must
    // stay neutral.
    for (DrawItem batch : _batches) {
        batch.localToWorld = *placement;
        batch.order = _canvas.Order();
        batch.center = center;
        list.Add(std::move(batch));
    }
    // The batches were added last: with 5 items before them and 3 batches, the first stands at 8 -
    // 3 = 5. The flag is false when there are no batches, which keeps the index in range.
    if (_firstBatchAlone && list.IsOverlay()) {
        list.items[list.items.size() - _batches.size()].fillsScreen =
            FillsScreen(_canvas.Tree().Items().front(), _canvas.ScaleFactor());
    }
}

std::optional<Mat4> CanvasDrawing::PlacementIn(const DrawList& view) const {
    if (_canvas.Space() == CanvasSpace::World) {
        if (!view.layers.Has(_canvas.Object().GetLayer())) return {};
        return _canvas.GetTransform().WorldMatrix();
    }
    if (view.camera != _canvas.GetCamera().Get()) return {};
    // Only scales: at a factor of 2 the canvas point (100, 50) lands on (200, 100).
    if (view.IsOverlay()) return Compose({}, {}, {Vec2{_canvas.ScaleFactor()}, 0});

    const auto corner = [&](float x, float y) { return view.camera->ViewportToWorld({x, y, _canvas.Distance()}); };
    const Vec3 origin = corner(0, 0);
    const Vec2 size = _canvas.GetRect().Size();
    // The first two columns are the world steps for one canvas unit. If the view is 16 wide at
    // that distance and the canvas 1600, a unit is 0.01. The zero column drops z, so everything is
    // pressed onto that plane.
    return Mat4{Vec4{(corner(1, 0) - origin) / size.x, 0}, Vec4{(corner(0, 1) - origin) / size.y, 0}, Vec4{0},
                Vec4{origin, 1}};
}

bool CanvasDrawing::HidesScreen() {
    if (!_canvas.IsOverlay()) return false;
    return std::ranges::any_of(_canvas.Tree().Items(), [&](const CanvasItem& item) {
        if (item.state.tint.a < 1 || !item.graphic->IsOpaque() || item.graphic->GetMaterial()->GetColor().a < 1 ||
            !IsPlainAndUpright(item)) {
            return false;
        }
        // A quarter of a pixel short of the edge still covers the middle of every pixel.
        const Rect bounds = item.Bounds();
        // On a screen 1080 wide a right edge at 1079.75 passes, and the middle of the last pixel
        // is at 1079.5.
        const float scale = _canvas.ScaleFactor();
        return glm::all(glm::lessThanEqual(bounds.Min() * scale, Vec2{0.25f})) &&
               glm::all(glm::greaterThanEqual(bounds.Max() * scale, Screen::Size() - 0.25f));
    });
}

void CanvasDrawing::Refresh() {
    const CanvasTree& tree = _canvas.Tree();
    // Stores the new version while comparing the old. Both counters start at 0 and the first walk
    // takes the tree's to 1, so the first tree that was walked gets its batches.
    if (std::exchange(_treeVersion, tree.Version()) == tree.Version()) return;
    std::vector<CanvasBatch> batches = MakeBatches(tree.Items());
    _firstBatchAlone = !batches.empty() && batches.front().covered.size() == 1;
    _batches.resize(batches.size());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        DrawItem& item = _batches[i];
        // Meshes are kept by position and refilled, so a rebuild makes one only where there was
        // none.
        if (!item.mesh) item.mesh = MakeShared<Mesh>();
        item.mesh->SetGeometry(std::move(batches[i].geometry));
        item.material = batches[i].material;
        item.texture = batches[i].texture;
    }
}

} // namespace Vantel
