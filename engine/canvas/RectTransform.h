#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"

namespace Vantel {

class Camera;
class Canvas;

/// Sets a rectangle's anchors and pivot at once. The first nine pin it to that place of its parent by its own same
/// place. `Stretch` fills the parent; the others stretch along one of its edges or through its middle.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    Stretch,
    StretchTop,
    StretchAcross,
    StretchBottom,
    StretchLeft,
    StretchDown,
    StretchRight,
};

/// The transform of an object on a canvas: a rectangle, placed by anchors in the rectangle of its parent.
///
/// size = parent size × (anchorMax − anchorMin) + sizeDelta. The pivot, which is the object's origin, lies
/// `AnchoredPosition` away from its own share of the anchors' box. Everything is worked out when it is asked for.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    /// Makes an object with a rectangle of no size in the middle of `parent`.
    static Handle<RectTransform> Create(std::string name, const Handle<Transform>& parent);

    /// Leaves no margin along an axis that it stretches.
    void SetAnchor(Anchor anchor);
    Vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vec2 anchor) { Change(_anchorMin, anchor); }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vec2 anchor) { Change(_anchorMax, anchor); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(_anchoredPosition, position); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }

    /// From the anchors' bottom left and top right corners to its own.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Setting a size keeps the anchors and the pivot.
    Vec2 Size() const { return SizeIn(ParentRect()); }
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    void SetWidth(float width) { SetLength(0, width); }
    float Height() const { return Size().y; }
    void SetHeight(float height) { SetLength(1, height); }
    /// Axis 0 is the width.
    void SetLength(int axis, float length);

    /// The rectangle in its own space, around the pivot.
    Rect LocalRect() const { return RectIn(ParentRect()); }

    Vec3 LocalPosition() const override { return PositionIn(ParentRect()); }
    void SetLocalPosition(Vec3 position) override;

    /// The same for a walk down the tree, which already knows the parent's rectangle.
    Rect RectIn(const Rect& parent) const;
    Vec3 PositionIn(const Rect& parent) const;

    /// The point of this rectangle's plane under a screen pixel, inside the rectangle or not, as its canvas is seen.
    /// Nothing outside a canvas, or when the plane is not in that direction.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel) const;
    std::optional<Vec3> ScreenToWorld(Vec2 pixel) const;
    /// The same, as another canvas is seen (the one that a press began on, say), or through a camera.
    std::optional<Vec3> ScreenToWorld(Vec2 pixel, const Canvas& seenAs) const;
    std::optional<Vec3> ScreenToWorld(Vec2 pixel, const Camera& camera) const;

private:
    Rect ParentRect() const;
    Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta; }
    bool Stretches(int axis) const { return _anchorMin[axis] != _anchorMax[axis]; }
    void Change(Vec2& field, Vec2 value);
    void SetFixedSize(Vec2 size);
    void AddMargins(Vec4 margins);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
};

/// A component that works on the rectangle of its object. The packer refuses it on an object without one.
class RectComponent : public Component {
public:
    /// Throws when the object has a plain transform.
    RectTransform& GetRect() const;

    void Check() const override { GetRect(); }
};

} // namespace Vantel
