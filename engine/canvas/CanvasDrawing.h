#pragma once

#include "engine/render/Drawable.h"

namespace Vantel {

class Canvas;

/// Hands a canvas's batches to the renderer, and keeps them for as long as the canvas does not change.
class CanvasDrawing final : public Drawable {
public:
    explicit CanvasDrawing(Canvas& canvas) : _canvas(canvas) {}

    void Collect(DrawList& list) override;
    bool HidesScreen() override;

private:
    /// From the canvas's space to the view's world; nothing when this view does not show it.
    std::optional<Mat4> PlacementIn(const DrawList& view) const;
    void Refresh();

    Canvas& _canvas;
    std::vector<DrawItem> _batches;
    std::uint64_t _treeVersion = 0;
    /// Whether the first batch holds the first graphic alone.
    bool _firstBatchAlone = false;
};

} // namespace Vantel
