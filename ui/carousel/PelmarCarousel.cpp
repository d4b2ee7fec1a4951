/*
 * Fits the shared carousel to prebuilt pages: it finds their buttons and passes on the event of
 * the view brought to front.
 */
#include "ui/carousel/PelmarCarousel.h"

#include "engine/reflect/Type.h"
#include "ui/buttons/PelmarButton.h"

using namespace Vantel;

namespace Pelmar::UI {

void PelmarCarousel::Describe(Type<PelmarCarousel>& type) {
    type.Base<Graphic>();
    type.Base<Carousel>();
    type.Field("IndicatorScale_Active", &PelmarCarousel::IndicatorScale_Active);
    type.Field("IndicatorScale_Inactive", &PelmarCarousel::IndicatorScale_Inactive);
    type.Event("OnElementBroughtToFront", &PelmarCarousel::OnElementBroughtToFront);
}

void PelmarCarousel::OnDisable() {
    Carousel::OnDisable();
    if (ResetOnEnable) UnloadElements();
}

void PelmarCarousel::AddPageButtons(std::vector<Handle<Button>>& buttons, const PageList& pages) const {
    for (const PageData& page : pages) {
        const auto prebuilt = page.As<PelmarCarousel_PrebuiltPageData>();
        // Other pages add nothing, so an index into `buttons` need not match one into `pages`.
        if (prebuilt && prebuilt->Page) buttons.push_back(prebuilt->Page->Object().GetComponentInChildren<Button>());
    }
}

void PelmarCarousel::HandlePrebuiltView(PelmarCarousel_PrebuiltPage& view) {
    // `view` is captured by reference, so the page is read when the event fires, and the view must
    // outlive the handler.
    view.Evt_BroughtToFront.Add(this, [this, &view] { OnElementBroughtToFront.Raise(PageData{view.Data}); });
}

VANTEL_TYPE(PelmarCarousel);

} // namespace Pelmar::UI
