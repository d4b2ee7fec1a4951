#pragma once

#include <vector>

#include "engine/canvas/CanvasTree.h"
#include "engine/render/Geometry.h"

namespace Vantel {

/// The triangles that one draw call can take, in the canvas's space.
struct CanvasBatch {
    Shared<Material> material;
    Shared<Texture> texture;
    Geometry geometry;
    std::vector<Rect> covered; ///< The box around each graphic in it.
};

/// Gathers the meshes of `items` into few batches, to be drawn in order. A graphic joins an earlier batch of its
/// material and texture unless it overlaps something drawn in between, so the picture is the same as in tree order.
std::vector<CanvasBatch> MakeBatches(const std::vector<CanvasItem>& items);

} // namespace Vantel
