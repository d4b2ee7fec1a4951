#pragma once

#include "ui/dragging/Scroller.h"
#include "ui/twins/WidgetKit.h"

namespace Pelmar::Venturis {

/// Takes the drags that begin on the graphics on and below its object, having none of its own.
class DragReceiver : public Vantel::RectComponent, public Vantel::IDragHandler {};

/// Unlike the host's, it is upright only, its thumb and report do not lag, and its glides go on through a drag.
class PelmarScroller final : public Common::Scroller<VenturisCopy, DragReceiver> {
public:
    static void Describe(Vantel::Type<PelmarScroller>& type);

    float ScrollLimit() const { return std::max(0.0f, Overhang(Upright)); }

    void Slide(float delta) override;
    /// Shows the thumb's parent only if there is anything to scroll.
    void SetScrollerContentHeight(float height);

    void ResetScrollerToTop() { ScrollContent->SetAnchoredPosition({0, 0}); }
    void ResetScrollerToTop(float duration) { StartRoutine(LerpScrollerToPosY(duration, 0)); }
    /// Short content comes down to the view's foot.
    void ResetScrollerToBottom() { PlaceContent(Upright, Overhang(Upright)); }
    void ResetScrollerToBottom(float duration) { StartRoutine(LerpScrollerToPosY(duration, Overhang(Upright))); }
    Vantel::Routine LerpScrollerToPosY(float duration, float target);

    Vantel::Handle<Vantel::RectTransform> ScrollBar;
    Vantel::Handle<Vantel::RectTransform> ScrollBarBackground;

private:
    static constexpr int Upright = 1;

    int ScrollAxis() const override { return Upright; }
    void Measure() override { SetScrollerContentHeight(ScrollContent->Height()); }

    float _scrollBarHeightFactor = 0;
};

} // namespace Pelmar::Venturis
