#pragma once

#include <optional>

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Event.h"
#include "ui/WidgetKit.h"

namespace Pelmar::Common {

/// Moves a content rectangle inside its own along one axis, by dragging and then by coasting. The content's anchored
/// position is the scroll position. `Base` is a `RectComponent` that handles drags.
template <class Copy, class Base>
class Scroller : public Base {
public:
    static void Describe(Vantel::Type<Scroller>& type);

    bool IsDragging() const { return _dragging; }

    /// Moves the content within its limits. A slide of nothing rounds its position to whole units.
    virtual void Slide(float delta) = 0;

    /// Stops, and measures the content again. It runs whenever the scroller is enabled.
    void Restart();

    /// Takes over the drags that begin on the buttons now below it. Only the first `Restart` does so unasked.
    void BuildButtonDragReferences();
    void DestroyButtonDragReferences();

    void HandleDragBegin(const Vantel::PointerEvent&) override { _dragging = true; }
    void HandleDrag(const Vantel::PointerEvent& pointer) override;
    void HandleDragEnd(const Vantel::PointerEvent&) override { _dragging = false; }

    Vantel::Event<Vantel::Vec2> Evt_ScrollerMoved;
    Vantel::Handle<Vantel::RectTransform> ScrollContent;

protected:
    void OnEnable() override;
    /// Measures once more, now that the content has been laid out.
    void OnStart() override;
    /// Coasts.
    void OnStep() override;

    /// 0 is horizontal.
    virtual int ScrollAxis() const = 0;
    virtual void Measure() = 0;

    /// By how much the content is longer than the view; negative when it is shorter.
    float Overhang(int axis) const;
    void SetContentLength(int axis, float length);
    void PlaceContent(int axis, float position);
    /// Raises `Evt_ScrollerMoved`, unless that is what it said last.
    void Report(Vantel::Vec2 position);

    /// Makes a thumb as long a share of the view as the view is of the content, and returns that share.
    float FitThumb(Vantel::RectTransform& thumb, int axis);
    static void PlaceThumb(Vantel::RectTransform& thumb, int axis, float position, float share);

    /// Eases from `pos` to `target`, unless they are within a unit of each other.
    Vantel::Routine Gliding(float duration, float target, float pos, std::function<void(float)> setter,
                            bool yieldsToDrag);

    float _dragVel = 0;
    float _prevDelta = 0;

private:
    using Button = typename WidgetKit<Copy>::Button;

    std::optional<std::vector<Vantel::Handle<Button>>> _childButtons;
    Vantel::Vec2 _lastPos;
    bool _dragging = false;
};

} // namespace Pelmar::Common
