/*
 * Decides when a layout is due: Refresh runs the subclass's Apply if the object's revision or size
 * differs from the last time. Rules are registered with the canvas system while enabled.
 */
#include "engine/canvas/layout/LayoutRule.h"

#include "engine/canvas/CanvasSystem.h"

namespace Vantel {

bool LayoutRule::Refresh() {
    if (_appliedRevision == Object().Revision() && _appliedSize == GetRect().Size()) return false;
    Apply();
    // Read after Apply, which changes these itself. The earlier values would make the next Refresh
    // apply again.
    _appliedRevision = Object().Revision();
    _appliedSize = GetRect().Size();
    return true;
}

std::vector<RectTransform*> LayoutRule::Items() const {
    std::vector<RectTransform*> items;
    for (const auto& child : Object().ChildObjects()) {
        auto* item = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (item && child->ActiveSelf()) items.push_back(item);
    }
    return items;
}

void LayoutRule::Place(RectTransform& item, Vec2 offset, Vec2 size) {
    item.SetAnchorMin({0, 1});
    item.SetAnchorMax({0, 1});
    item.SetSizeDelta(size);
    // An item of 100 by 50 with its pivot in the middle and an offset of {10, 20} gets the
    // position {60, -45}.
    item.SetAnchoredPosition(Vec2{offset.x, -offset.y - size.y} + size * item.Pivot());
}

void LayoutRule::OnEnable() {
    CanvasSystem::Get().Add(*this);
}

void LayoutRule::OnDisable() {
    CanvasSystem::Get().Remove(*this);
}

} // namespace Vantel
