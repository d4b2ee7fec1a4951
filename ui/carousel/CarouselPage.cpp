/*
 * Shows an authored page by moving it under this view, and gives it back to its container on
 * unload.
 */
#include "ui/carousel/CarouselPage.h"

using namespace Vantel;

namespace Pelmar {

void PelmarCarousel_PrebuiltPage::Load(Shared<UI::PelmarCarousel_PageData> data) {
    Data = std::move(data);
    MovePageTo(&GetTransform());
    Evt_Loaded.Raise();
}

void PelmarCarousel_PrebuiltPage::Unload() {
    if (!Data) return;
    MovePageTo(PrebuiltPageContainer);
    // Cleared only after the move, because `MovePageTo` finds the page through `Data`.
    Data = {};
    Evt_Unloaded.Raise();
}

void PelmarCarousel_PrebuiltPage::MovePageTo(const Handle<Transform>& parent) const {
    const Handle<RectTransform> page = Data.As<PelmarCarousel_PrebuiltPageData>()->Page;
    if (page && parent) page->SetParent(parent, Keep::LocalPlacement);
}

} // namespace Pelmar
