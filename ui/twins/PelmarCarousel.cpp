/*
 * Adds fading arrows to the shared carousel. After the base has done its step, the distance to
 * each end, counted in pages, becomes the alpha of the arrow that points there.
 */
#include "ui/twins/PelmarCarousel.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

namespace {

constexpr float LeastUsableAlpha = 0.9f;

void FadeArrow(const Handle<CanvasGroup>& arrow, float pagesLeft) {
    if (!arrow) return;
    arrow->SetAlpha(pagesLeft);
    // Half a page from the end, the arrow has alpha 0.5 and takes no clicks; from 0.9 of a page on
    // it does.
    arrow->SetInteractable(pagesLeft >= LeastUsableAlpha);
}

} // namespace

void PelmarCarousel::Describe(Type<PelmarCarousel>& type) {
    type.Base<Carousel>();
    type.Field("PreviousButtonCanvasGroup", &PelmarCarousel::PreviousButtonCanvasGroup);
    type.Field("NextButtonCanvasGroup", &PelmarCarousel::NextButtonCanvasGroup);
    type.Field("ActiveIndicatorScale", &PelmarCarousel::ActiveIndicatorScale);
    type.Field("InactiveIndicatorScale", &PelmarCarousel::InactiveIndicatorScale);
}

void PelmarCarousel::OnStep() {
    Carousel::OnStep();
    // Otherwise the arrows are left as they are.
    if (!IsBookEnded || PageCount() < 2) return;
    // With a spacing of 400, a `DragPos` of 200 leaves 0.5 pages to go back.
    FadeArrow(PreviousButtonCanvasGroup, DragPos / Spacing());
    FadeArrow(NextButtonCanvasGroup, (LastPos() - DragPos) / Spacing());
}

void PelmarCarousel::HandleAssigned() {
    for (int element = 0; element < ElementCount; ++element) ShowElementButton(element, true);
    HideElementsAtCarouselExtremities();
}

VANTEL_TYPE(PelmarCarousel);

} // namespace Pelmar::Venturis
