/*
 * Gathers the meshes of a canvas's graphics, in the order given, into batches that share a
 * material and a texture. Each mesh is placed and tinted in one scratch geometry, and joins an
 * earlier batch where that cannot change what lies over what.
 */
#include "engine/canvas/CanvasBatches.h"

#include <algorithm>

#include "engine/canvas/Planar.h"
#include "engine/runtime/Fault.h"

namespace Vantel {
namespace {

/// Moves a graphic's mesh into the canvas's space and tints it. Returns the box around it.
Rect Place(Geometry& mesh, const CanvasItem& item) {
    // Starts inside out, so that the first vertex sets both corners.
    Vec2 min{INFINITY};
    Vec2 max{-INFINITY};
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = TransformPoint(item.toCanvas, vertex.position);
        if (item.state.tint != Color::White) vertex.tint = Color32::From(vertex.tint.ToColor() * item.state.tint);
        min = glm::min(min, Vec2{vertex.position});
        max = glm::max(max, Vec2{vertex.position});
    }
    return Rect::FromCorners(min, max);
}

CanvasBatch& BatchFor(std::vector<CanvasBatch>& batches, const Shared<Material>& material,
                      const Shared<Texture>& texture, const Rect& bounds) {
    // Searches from the front back and stops at a batch that the graphic overlaps, since joining
    // one further back would put it underneath. Textures A, B, A under one material make two
    // batches if the last graphic is clear of B, and three if not.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->material == material && batch->texture == texture) return *batch;
        if (std::ranges::any_of(batch->covered, [&](const Rect& other) { return HasArea(Overlap(bounds, other)); }))
            break;
    }
    return batches.emplace_back(CanvasBatch{material, texture});
}

void Add(std::vector<CanvasBatch>& batches, const CanvasItem& item, Geometry& scratch) {
    Graphic& graphic = *item.graphic;
    if (graphic.Alpha() <= 0) return;
    scratch = graphic.MeshFor(item.rect);
    if (scratch.Empty()) return;

    const std::optional<Rect>& clip = item.state.clip;
    Rect bounds = Place(scratch, item);
    // What is clipped away covers nothing, so it does not keep later graphics from joining earlier
    // batches.
    if (clip) bounds = Overlap(bounds, *clip);
    if (clip && !HasArea(bounds)) return;

    CanvasBatch& batch = BatchFor(batches, graphic.MaterialForDrawing(), graphic.MainTexture(), bounds);
    batch.covered.push_back(bounds);
    clip ? batch.geometry.Append(scratch, *clip) : batch.geometry.Append(scratch);
}

} // namespace

std::vector<CanvasBatch> MakeBatches(const std::vector<CanvasItem>& items) {
    std::vector<CanvasBatch> batches;
    Geometry scratch;
    for (const CanvasItem& item : items) Contain([&] { Add(batches, item, scratch); });
    return batches;
}

} // namespace Vantel
