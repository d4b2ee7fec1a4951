#pragma once

#include <array>

#include "engine/math/Color.h"
#include "ui/WidgetKit.h"
#include "ui/carousel/CarouselPage.h"

namespace Vantel {
class ClipPlayer;
class Image;
class Sprite;
} // namespace Vantel

namespace Pelmar::Common {

/// Shows any number of pages through three views, which it recycles as they are swiped past. A spring pulls it to a
/// page, and the clip of the `ClipPlayer` beside it places the views: view 1 is in the middle at 0 s and at 3 s, view 2
/// at 1 s and view 0 at 2 s. `Base` is a `RectComponent`.
template <class Copy, class Base>
class Carousel : public Base, public Vantel::IDragHandler {
public:
    using PageData = Vantel::Shared<UI::PelmarCarousel_PageData>;
    using PageList = std::vector<PageData>;
    using View = Vantel::Handle<UI::PelmarCarousel_UIAsset>;
    using Button = typename WidgetKit<Copy>::Button;
    using Sound = typename WidgetKit<Copy>::Sound;

    static constexpr int ElementCount = 3;
    static constexpr float TimeSnapTolerance = 0.001f;
    /// A fling is faster than this many pages a second, and a jump lets go within its inverse of a page.
    static constexpr float MagicNumber = 1.6f;

    static void Describe(Vantel::Type<Carousel>& type);

    /// The list stays the caller's too, and `ClearCarousel` empties it. Throws without three views below it.
    void BuildCarousel(Vantel::Shared<PageList> pageData, int firstPage);
    void ClearCarousel();
    /// Comes to rest on that page at once. Throws when there is no such page.
    void Init(int centerPageIdx);
    void SetFrontToPageX(int pageX);
    /// Forgets all motion.
    void Restart();

    void ButtonEvt_Next();
    void ButtonEvt_Previous();
    void ButtonEvt_Element(int num) { OnElementTapped.Raise(GetElementData(num)); }

    View GetFrontElement() const { return _elements.at(_elementPos[Front]); }
    PageData GetElementData(int idx) const { return _elements.at(idx)->Data; }
    /// Any negative index is the last page.
    int GetWrappedPageDataIndex(int idx) const;
    void AssignPageDataToElement(int pageDataNum, int element);
    /// When book-ended, hides the button of a view that shows a page from the other end.
    void HideElementsAtCarouselExtremities();

    int PageCount() const { return _pageData ? static_cast<int>(_pageData->size()) : 0; }
    bool IsDragging() const { return _dragging; }

    void Check() const override;

    Vantel::Event<> Evt_Previous;
    Vantel::Event<> Evt_Next;
    /// Back and forward. The change of page that a button asked for raises neither.
    Vantel::Event<> Evt_SwipeLeft;
    Vantel::Event<> Evt_SwipeRight;
    Vantel::Event<PageData> OnElementTapped;

    int HierarchyIdxForFrontElement = 2;
    int PageSpacing = 900; ///< Pixels of drag a page. It sets the spring too: below 600 a jump falls back.
    /// Where in a page's second of the clip the front view changes, going back and going forward.
    float ElementSwapTimeLeft = 0.5f;
    float ElementSwapTimeRight = 0.5f;
    float AutoCycleTime = 0; ///< Seconds a page; 0 for never.
    bool IsBookEnded = false;
    bool ResetOnEnable = true;
    Vantel::Handle<Button> PreviousButton;
    Vantel::Handle<Button> NextButton;
    Sound SFX_Swipe_Left{};
    Sound SFX_Swipe_Right{};
    /// Its children are the pages, and the carousel's children "carousel-element-0" to 2 become their views.
    Vantel::Handle<Vantel::RectTransform> PrebuiltPages;

    Vantel::Handle<Vantel::RectTransform> IndicatorGroup;
    Vantel::Color IndicatorColor_Active;
    Vantel::Color IndicatorColor_Inactive;
    int IndicatorSpacingAdjustment = 0;
    Vantel::Shared<Vantel::Sprite> IndicatorSprite;
    Vantel::Shared<Vantel::Sprite> IndicatorSpriteOff; ///< Behind each indicator.

    float DragPos = 0; ///< A page's index times `PageSpacing`.
    float DragVel = 0;

protected:
    struct IndicatorScales {
        float atFirst;
        float inactive;
        float active;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;
    void OnDisable() override { _dragging = false; }

    virtual IndicatorScales Scales() const = 0;
    /// Adds to the buttons whose drags move the carousel.
    virtual void AddPageButtons(std::vector<Vantel::Handle<Button>>&, const PageList&) const {}
    virtual void HandlePrebuiltView(PelmarCarousel_PrebuiltPage&) {}
    virtual void HandleAssigned() {}
    /// `Init` has put this view in front.
    virtual void HandleCentred(UI::PelmarCarousel_UIAsset&) {}

    void UnloadElements();
    void ShowElementButton(int element, bool shown);
    float Spacing() const { return static_cast<float>(std::max(PageSpacing, 1)); }
    float LastPos() const { return Spacing() * static_cast<float>(std::max(PageCount() - 1, 0)); }

private:
    enum Slot { Back, Front, Forward };

    // CarouselPages.inl
    void Prebuild();
    void BuildButtonReferences();
    void Dismantle();
    void UpdateFrontElement();
    void BringToFront(int element, bool movingBack);

    // CarouselMotion.inl
    void HandleDragBegin(const Vantel::PointerEvent&) override { _dragging = true; }
    void HandleDrag(const Vantel::PointerEvent& pointer) override;
    void HandleDragEnd(const Vantel::PointerEvent&) override;
    void Jump(float pages);
    float ChooseTarget();
    float Limited(float position) const;
    void SampleClip();
    void AutoCycle();
    void Halt();

    // CarouselIndicators.inl
    void BuildIndicators();
    Vantel::Handle<Vantel::Image> MakeIndicator(std::string name, int page, Vantel::Shared<Vantel::Sprite> sprite,
                                                Vantel::Color color);
    void UpdateIndicators();
    void DimIndicators();
    void DestroyIndicators();

    Vantel::Shared<PageList> _pageData;
    std::vector<View> _elements;
    std::array<int, ElementCount> _currentPages{};      ///< By view.
    std::array<int, ElementCount> _elementPos{0, 1, 2}; ///< The view in each `Slot`.
    std::vector<Vantel::Handle<Button>> _carouselButtons;
    std::vector<Vantel::Handle<Vantel::Image>> _indicators;
    std::vector<Vantel::Handle<Vantel::Image>> _backdrops;

    Vantel::Handle<Vantel::ClipPlayer> Anim;
    bool _dragging = false;
    bool ForceJump = false;
    bool IgnoreSwipe = false;
    float JumpTarget = 0;
    float PrevAnimTime = 0;
    float CurrentAnimTime = 0;
    float CurrentAnimTimeMod = 0;
    float CurrentAnimTimeOffset = 0; ///< The page at the clip's start.
    float CycleTimer = 0;
};

} // namespace Pelmar::Common
