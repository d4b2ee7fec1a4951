#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/carousel/Carousel.h"

namespace Pelmar::UI {

/// A carousel that is a plain rectangle itself, so that all its area takes the pointer. With `ResetOnEnable` it puts
/// its pages away while it is disabled.
class PelmarCarousel final : public Common::Carousel<HostCopy, Vantel::Graphic> {
public:
    static void Describe(Vantel::Type<PelmarCarousel>& type);

    /// For prebuilt pages only: the page is a `PelmarCarousel_PrebuiltPageData`, or empty if the view shows none.
    Vantel::Event<PageData> OnElementBroughtToFront;

    float IndicatorScale_Active = 1.5f;
    float IndicatorScale_Inactive = 1;

private:
    void OnDisable() override;

    IndicatorScales Scales() const override {
        return {IndicatorScale_Inactive, IndicatorScale_Inactive, IndicatorScale_Active};
    }
    void AddPageButtons(std::vector<Vantel::Handle<Button>>& buttons, const PageList& pages) const override;
    void HandlePrebuiltView(PelmarCarousel_PrebuiltPage& view) override;
    void HandleCentred(PelmarCarousel_UIAsset& view) override { view.BroughtToFront(); }
};

} // namespace Pelmar::UI
