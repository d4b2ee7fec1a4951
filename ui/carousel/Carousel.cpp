/*
 * Takes a carousel through its life and binds the template to two framework copies, one built on a
 * Graphic and one on a RectComponent. Check insists on a ClipPlayer, OnCreate keeps its handle and
 * turns prebuilt pages into a carousel, and OnEnable can go back to the first page. The included
 * .inl files must stay above the explicit instantiations at the end, which emit code only for
 * members whose bodies are known by then.
 */
#include "ui/carousel/Carousel.h"

#include <stdexcept>

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "media/audio/SFX.h"
#include "media/twins/Audio.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/twins/PelmarButton.h"

// A template is instantiated once, so its duties are gathered here.
#include "ui/carousel/CarouselIndicators.inl"
#include "ui/carousel/CarouselMotion.inl"
#include "ui/carousel/CarouselPages.inl"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy, class Base>
void Carousel<Copy, Base>::Describe(Type<Carousel>& type) {
    type.Field("HierarchyIdxForFrontElement", &Carousel::HierarchyIdxForFrontElement);
    // Spacing() raises anything below 1 to 1. With 900 and five pages, LastPos() is 900 * 4 =
    // 3600.
    type.Field("PageSpacing", &Carousel::PageSpacing);
    type.Field("ElementSwapTimeLeft", &Carousel::ElementSwapTimeLeft);
    type.Field("ElementSwapTimeRight", &Carousel::ElementSwapTimeRight);
    type.Field("AutoCycleTime", &Carousel::AutoCycleTime);
    type.Field("IsBookEnded", &Carousel::IsBookEnded);
    type.Field("ResetOnEnable", &Carousel::ResetOnEnable);
    type.Field("PreviousButton", &Carousel::PreviousButton);
    type.Field("NextButton", &Carousel::NextButton);
    type.Field("SFX_Swipe_Left", &Carousel::SFX_Swipe_Left);
    type.Field("SFX_Swipe_Right", &Carousel::SFX_Swipe_Right);
    type.Field("PrebuiltPages", &Carousel::PrebuiltPages);
    type.Field("IndicatorGroup", &Carousel::IndicatorGroup);
    type.Field("IndicatorColor_Active", &Carousel::IndicatorColor_Active);
    type.Field("IndicatorColor_Inactive", &Carousel::IndicatorColor_Inactive);
    type.Field("IndicatorSpacingAdjustment", &Carousel::IndicatorSpacingAdjustment);
    type.Field("IndicatorSprite", &Carousel::IndicatorSprite);
    type.Field("IndicatorSpriteOff", &Carousel::IndicatorSpriteOff);
    type.Event("Evt_Previous", &Carousel::Evt_Previous);
    type.Event("Evt_Next", &Carousel::Evt_Next);
    type.Event("Evt_SwipeLeft", &Carousel::Evt_SwipeLeft);
    type.Event("Evt_SwipeRight", &Carousel::Evt_SwipeRight);
    type.Event("OnElementTapped", &Carousel::OnElementTapped);
    type.Operation("ButtonEvt_Next", &Carousel::ButtonEvt_Next);
    type.Operation("ButtonEvt_Previous", &Carousel::ButtonEvt_Previous);
    // Takes the number of a view, 0 to 2, and not of a page: the event carries the data which that
    // view holds at the time.
    type.Operation("ButtonEvt_Element", &Carousel::ButtonEvt_Element);
    type.Operation("SetFrontToPageX", &Carousel::SetFrontToPageX);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::Check() const {
    Base::Check();
    // The base depends on a template parameter, so the call needs both `this->` and `template` to
    // compile.
    if (!this->template GetComponent<ClipPlayer>())
        throw std::invalid_argument("a carousel needs a ClipPlayer beside it");
}

template <class Copy, class Base>
void Carousel<Copy, Base>::OnCreate() {
    // Stored before Prebuild, so that the handle is in place for whatever the building sets going.
    Anim = this->template GetComponent<ClipPlayer>();
    if (PrebuiltPages) Prebuild();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::OnEnable() {
    Base::OnEnable();
    // Until pages are set PageCount() is 0, and Init would throw for page 0.
    if (ResetOnEnable && PageCount() > 0) Init(0);
}

template class Carousel<HostCopy, Graphic>;
template class Carousel<Venturis::VenturisCopy, RectComponent>;

} // namespace Pelmar::Common
