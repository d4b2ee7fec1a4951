#pragma once

#include "engine/canvas/RectTransform.h"

namespace Vantel {

/// A component that places or sizes rectangles. It is applied after the late steps, or by `Canvases::LayOut`, and only
/// when its own size or something on or below its object has changed.
class LayoutRule : public RectComponent {
public:
    /// Answers whether it had to be applied.
    bool Refresh();

protected:
    virtual void Apply() = 0;

    /// The rectangles of the active children, in order.
    std::vector<RectTransform*> Items() const;
    /// Puts the top left corner of `item` that far right of and below the parent's. Its pivot stays what it is.
    static void Place(RectTransform& item, Vec2 offset, Vec2 size);

private:
    void OnEnable() final;
    void OnDisable() final;

    std::uint64_t _appliedRevision = 0;
    Vec2 _appliedSize;
};

} // namespace Vantel
