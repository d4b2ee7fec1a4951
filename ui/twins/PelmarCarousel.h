#pragma once

#include "ui/carousel/Carousel.h"
#include "ui/twins/WidgetKit.h"

namespace Vantel {
class CanvasGroup;
}

namespace Pelmar::Venturis {

using Pelmar::PelmarCarousel_PrebuiltPage;
using Pelmar::PelmarCarousel_PrebuiltPageData;
using UI::PelmarCarousel_PageData;
using UI::PelmarCarousel_UIAsset;

/// Unlike the host's, it is no graphic, does not report the page in front, and leaves the pages' own buttons alone.
/// When book-ended, it hides the views that have wrapped round, and fades each arrow out towards its end.
class PelmarCarousel final : public Common::Carousel<VenturisCopy, Vantel::RectComponent> {
public:
    static void Describe(Vantel::Type<PelmarCarousel>& type);

    Vantel::Handle<Vantel::CanvasGroup> PreviousButtonCanvasGroup;
    Vantel::Handle<Vantel::CanvasGroup> NextButtonCanvasGroup;
    float ActiveIndicatorScale = 1.5f;
    float InactiveIndicatorScale = 1;

private:
    void OnStep() override;

    IndicatorScales Scales() const override { return {1, InactiveIndicatorScale, ActiveIndicatorScale}; }
    void HandleAssigned() override;
};

} // namespace Pelmar::Venturis
