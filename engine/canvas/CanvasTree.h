#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"

namespace Vantel {

/// What the groups, masks and controls above a graphic do to it.
struct CanvasState {
    Color tint = Color::White;
    std::optional<Rect> clip; ///< In the canvas's space.
    bool interactable = true;
    bool blocksPointer = true;

    bool operator==(const CanvasState&) const = default;
};

/// A graphic where it stands on its canvas.
struct CanvasItem {
    Handle<Graphic> graphic;
    Rect rect; ///< In its own space.
    Mat4 toCanvas;
    CanvasState state;

    /// The upright box around it, cut by its masks, in the canvas's space. It has no area when nothing is left.
    Rect Bounds() const;
    /// Whether a ray in the canvas's space meets it.
    bool IsHitBy(const Ray& ray) const;
};

/// The enabled graphics of one canvas as a flat list, back to front, without those that have faded out. Drawing and
/// hit tests both read it, so they cannot disagree.
class CanvasTree {
public:
    /// Walks the canvas's objects again, but only if something has changed.
    void Refresh(const RectTransform& root);

    const std::vector<CanvasItem>& Items() const { return _items; }
    /// Counts the walks.
    std::uint64_t Version() const { return _version; }

private:
    void Add(const SceneObject& object, const Rect& rect, const Mat4& toCanvas, CanvasState state);
    void AddChild(const SceneObject& child, const Rect& parentRect, const Mat4& parentToCanvas,
                  const CanvasState& state);

    std::vector<CanvasItem> _items;
    std::uint64_t _version = 0;
    std::uint64_t _revision = 0;
    CanvasState _inherited;
};

} // namespace Vantel
