#pragma once

#include "ui/buttons/PelmarEventReporter.h"
#include "ui/dragging/Scroller.h"

namespace Pelmar::UI {

/// A scroller that is its own hit area, upright or sideways. Its position runs from 0 to `ScrollLimitY` or, downwards,
/// to `ScrollLimitX`. The thumb and `Evt_ScrollerMoved` show where the content was before each slide, so they are one
/// slide behind until it rests.
class PelmarScroller : public Common::Scroller<HostCopy, PelmarEventReporter> {
public:
    static void Describe(Vantel::Type<PelmarScroller>& type);

    bool IsVertical() const { return _isVertical; }
    float ScrollLimitX() const { return -std::max(0.0f, Overhang(0)); }
    float ScrollLimitY() const { return std::max(0.0f, Overhang(1)); }

    void Slide(float delta) override;

    /// Each shows its own bar, if there is anything to scroll, and hides the other. What is shown or hidden is the
    /// parent of the bar's background.
    void SetScrollerContentHeight(float height);
    void SetScrollerContentWidth(float width);

    void ResetScrollerToStart() { ScrollContent->SetAnchoredPosition({0, 0}); }
    void ResetScrollerToEnd() { PlaceContent(ScrollAxis(), End()); }
    /// These glide, until a drag begins.
    void ResetScrollerToStart(float duration) { GlideTo(0, duration); }
    void ResetScrollerToEnd(float duration) { GlideTo(End(), duration); }
    Vantel::Routine LerpScrollerToPos(float duration, float target, float pos, std::function<void(float)> callback) {
        return Gliding(duration, target, pos, std::move(callback), /*yieldsToDrag=*/true);
    }

    Vantel::Handle<Vantel::RectTransform> ScrollBarVertical;
    Vantel::Handle<Vantel::RectTransform> ScrollBarBackgroundVertical;
    Vantel::Handle<Vantel::RectTransform> ScrollBarHorizontal;
    Vantel::Handle<Vantel::RectTransform> ScrollBarBackgroundHorizontal;

private:
    int ScrollAxis() const override { return _isVertical ? 1 : 0; }
    void Measure() override;

    float End() const { return _isVertical ? ScrollLimitY() : ScrollLimitX(); }
    void GlideTo(float target, float duration);

    float _scrollBarHeightFactor = 0;
    float _scrollBarWidthFactor = 0;
    bool _isVertical = true;
};

} // namespace Pelmar::UI
