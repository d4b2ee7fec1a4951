/*
 * Flattens the objects of a canvas into a list of graphics in drawing order, each with its
 * rectangle, placement and the state gathered from above. Refresh decides whether a walk is due;
 * Add then takes in an object's components and AddChild places a child, and the two call each
 * other down the tree. State is passed down by value, so a group or mask reaches its own object
 * and those below it, but not its siblings.
 */
#include "engine/canvas/CanvasTree.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Planar.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/controls/Control.h"

namespace Vantel {
namespace {

/// Less than this rounds to nothing in a pixel.
constexpr float FaintestAlpha = 0.5f / 255;

// Two nested groups of alpha 0.5 give 0.25. The flags can only be switched off on the way down,
// not on again.
void ApplyGroup(const CanvasGroup& group, CanvasState& state) {
    state.tint.a *= group.Alpha();
    state.interactable &= group.Interactable();
    state.blocksPointer &= group.BlocksPointer();
}

// Begins at the parent: Add takes in the root's own group, which would otherwise count twice.
CanvasState StateAbove(const SceneObject& root) {
    CanvasState state;
    for (const SceneObject* object = root.ParentObject().Get(); object; object = object->ParentObject().Get()) {
        const Handle<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled()) ApplyGroup(*group, state);
    }
    return state;
}

} // namespace

Rect CanvasItem::Bounds() const {
    const Rect bounds = BoundsOf(rect, toCanvas);
    return state.clip ? Overlap(bounds, *state.clip) : bounds;
}

bool CanvasItem::IsHitBy(const Ray& ray) const {
    const std::optional<Vec3> point = MeetPlane(ray, toCanvas);
    if (!point || (state.clip && !state.clip->Contains(*point))) return false;
    Mat4 plane = toCanvas; // A flat thing may well have a z scale of 0, which would leave the matrix without inverse.
    // The plane's normal replaces the third column. The point already lies in the plane, so this
    // leaves its x and y as they were.
    plane[2] = {glm::cross(Vec3{plane[0]}, Vec3{plane[1]}), 0};
    return rect.Contains(TransformPoint(glm::inverse(plane), *point));
}

void CanvasTree::Refresh(const RectTransform& root) {
    // Gathered on every call and compared by value, so that a change above the root starts a walk
    // even if the root's revision stands still.
    const CanvasState inherited = StateAbove(root.Object());
    if (_revision == root.Object().Revision() && _inherited == inherited) return;
    _revision = root.Object().Revision();
    _inherited = inherited;
    ++_version;
    _items.clear();
    Add(root.Object(), root.LocalRect(), Mat4{1}, inherited);
}

void CanvasTree::Add(const SceneObject& object, const Rect& rect, const Mat4& toCanvas, CanvasState state) {
    // Marks where this object's own graphics begin. Their state is filled in after the loop,
    // because a group, control or mask that comes later among the components applies to them too.
    const std::size_t firstOwn = _items.size();
    for (const auto& component : object.Components().subspan(1)) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
            _items.push_back({graphic, rect, toCanvas});
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            ApplyGroup(*group, state);
        } else if (const auto* control = dynamic_cast<Control*>(component.get())) {
            state.tint = state.tint * control->Tint();
        } else if (dynamic_cast<RectMask*>(component.get())) {
            const Rect bounds = BoundsOf(rect, toCanvas);
            state.clip = state.clip ? Overlap(*state.clip, bounds) : bounds;
        }
    }
    // Drops the object's graphics and goes no deeper. Groups of 0.04 within 0.04 leave 0.0016,
    // which is below the limit of about 0.00196.
    if (state.tint.a < FaintestAlpha) return _items.resize(firstOwn);

    for (std::size_t i = firstOwn; i < _items.size(); ++i) _items[i].state = state;
    for (const auto& child : object.ChildObjects()) AddChild(*child, rect, toCanvas, state);
}

void CanvasTree::AddChild(const SceneObject& child, const Rect& parentRect, const Mat4& parentToCanvas,
                          const CanvasState& state) {
    // An object with a canvas of its own is left out together with all below it.
    if (!child.ActiveSelf() || child.GetComponent<Canvas>()) return;
    const Transform& transform = child.GetTransform();
    const auto* rectangle = dynamic_cast<const RectTransform*>(&transform);
    // A child without a rectangle keeps its plain local position, and hands an empty rectangle
    // down to its children.
    const Vec3 position = rectangle ? rectangle->PositionIn(parentRect) : transform.LocalPosition();
    const Mat4 toCanvas = parentToCanvas * Compose(position, transform.LocalRotation(), transform.LocalScale());
    Add(child, rectangle ? rectangle->RectIn(parentRect) : Rect{}, toCanvas, state);
}

} // namespace Vantel
