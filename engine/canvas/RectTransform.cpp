/*
 * Works out rectangles from anchors, pivot, anchored position and size delta, which are the only
 * stored state besides a depth kept in the base transform. Sizes and positions are derived on each
 * request from the parent's rectangle, which asks its own parent in turn, so a change higher up
 * needs no update here. Setters for sizes and local positions solve the same equations backwards
 * and store the result. Screen points become rays that are met with the rectangle's plane.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Planar.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"

namespace Vantel {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>();
    type.Shorthand<Anchor>("anchor", &RectTransform::SetAnchor);
    type.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    type.Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    type.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    type.Property("position", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    // Reads the plain delta, but writing skips the axes that stretch at that moment, so the
    // anchors have to be in place first.
    type.Property("size", &RectTransform::SizeDelta, &RectTransform::SetFixedSize);
    type.Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    type.Shorthand<Vec4>("margins", &RectTransform::AddMargins);
    type.Property(
        "z", [](RectTransform& self) { return self.Transform::LocalPosition().z; },
        [](RectTransform& self, float z) {
            // The base holds only the depth; x and y stay 0 there because they come from the
            // anchors.
            self.Transform::SetLocalPosition({0, 0, z});
        });
}
VANTEL_TYPE(RectTransform);

Handle<RectTransform> RectTransform::Create(std::string name, const Handle<Transform>& parent) {
    return SceneObject::Create(std::move(name), parent, std::make_unique<RectTransform>())
        ->GetComponent<RectTransform>();
}

// On a stretched axis the anchors run from 0 to 1 and the delta becomes 0; on a fixed one both
// anchors sit at the pivot and the delta stays. `StretchTop` has pivot (0.5, 1) and stretch (1,
// 0), which gives anchors (0, 1) and (1, 1). The anchored position is not reset.
void RectTransform::SetAnchor(Anchor anchor) {
    const auto set = [this](Alignment pivot, Vec2 stretch) {
        const Vec2 fixed = 1.0f - stretch;
        SetPivot(AlignmentPoint(pivot));
        SetAnchorMin(_pivot * fixed);
        SetAnchorMax(_pivot * fixed + stretch);
        SetSizeDelta(_sizeDelta * fixed);
    };
    switch (anchor) {
        case Anchor::Stretch: return set(Alignment::Center, {1, 1});
        case Anchor::StretchTop: return set(Alignment::Top, {1, 0});
        case Anchor::StretchAcross: return set(Alignment::Center, {1, 0});
        case Anchor::StretchBottom: return set(Alignment::Bottom, {1, 0});
        case Anchor::StretchLeft: return set(Alignment::Left, {0, 1});
        case Anchor::StretchDown: return set(Alignment::Center, {0, 1});
        case Anchor::StretchRight: return set(Alignment::Right, {0, 1});
        // The cast needs the first nine anchors to have the same values as the alignments of the
        // same name.
        default: return set(static_cast<Alignment>(anchor), {0, 0});
    }
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the next line reads the new delta. Offsets of 10 and -30 with a
    // pivot of 0.5 give a delta of -40 and a position of -10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

// Solves the size formula for the delta: a width of 150 in a parent of 200, with anchors at 0 and
// 1, stores -50. A stretched axis still follows the parent if that is resized later.
void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetLength(int axis, float length) {
    Vec2 delta = _sizeDelta;
    delta[axis] = length - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    SetSizeDelta(delta);
}

void RectTransform::SetLocalPosition(Vec3 position) {
    const Vec3 current = LocalPosition();
    // Moves by the difference, since the anchored position counts from the anchors and the local
    // one from the parent's origin.
    SetAnchoredPosition(_anchoredPosition + Vec2{position - current});
    if (position.z != current.z) Transform::SetLocalPosition({0, 0, position.z});
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // The pivot is the origin, so a size of 100 by 40 with pivot (0.5, 0) spans -50 to 50 across
    // and 0 to 40 upwards.
    const Vec2 size = SizeIn(parent);
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec3 RectTransform::PositionIn(const Rect& parent) const {
    // The reference point lies at the pivot's share between the anchors. In a parent from -100 to
    // 100, anchors 0.25 and 0.75 with pivot 0 put it at -50.
    const Vec2 anchor = parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    return {anchor + _anchoredPosition, Transform::LocalPosition().z};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel) const {
    const std::optional<Vec3> point = ScreenToWorld(pixel);
    if (!point) return {};
    return Vec2{ToLocal(*point)};
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 pixel) const {
    const Handle<Canvas> canvas = Object().GetComponentInParent<Canvas>();
    return canvas ? ScreenToWorld(pixel, *canvas) : std::nullopt;
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 pixel, const Canvas& seenAs) const {
    const std::optional<Ray> sight = seenAs.SightLine(pixel);
    if (!sight) return {};
    // The sight line is in the space of the canvas that is looked through, which need not be the
    // one that holds this rectangle, so it is taken to the world before the two meet.
    const Mat4 toWorld = seenAs.GetTransform().WorldMatrix();
    return MeetPlane({TransformPoint(toWorld, sight->origin), Normalized(TransformVector(toWorld, sight->direction))},
                     WorldMatrix());
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 pixel, const Camera& camera) const {
    return MeetPlane(camera.ScreenRay(pixel), WorldMatrix());
}

// Climbs through all rectangles above on every call; a walk down the tree should pass the
// rectangle along with `RectIn` and `PositionIn`. Without a rectangle above, the parent counts as
// empty and the size is the delta alone.
Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().ParentObject().Get();
    const auto* rectangle = parent ? dynamic_cast<const RectTransform*>(&parent->GetTransform()) : nullptr;
    return rectangle ? rectangle->LocalRect() : Rect{};
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    Object().Touch();
}

void RectTransform::SetFixedSize(Vec2 size) {
    SetSizeDelta({Stretches(0) ? _sizeDelta.x : size.x, Stretches(1) ? _sizeDelta.y : size.y});
}

void RectTransform::AddMargins(Vec4 margins) {
    // Each flag becomes 0 or 1 and so cancels the margin of an axis that does not stretch. The
    // margins x, y, z and w are left, bottom, right and top, and add to the present offsets, so a
    // second call moves the edges in further.
    const Vec2 stretched{Stretches(0), Stretches(1)};
    SetOffsets(OffsetMin() + Vec2{margins.x, margins.y} * stretched,
               OffsetMax() - Vec2{margins.z, margins.w} * stretched);
}

RectTransform& RectComponent::GetRect() const {
    auto* rectangle = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rectangle) throw DataError("[" + Name() + "] needs a RectTransform");
    return *rectangle;
}

} // namespace Vantel
