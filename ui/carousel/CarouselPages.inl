#include <stdexcept>

#include "engine/runtime/Log.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/carousel/Carousel.h"
#include "ui/twins/PelmarButton.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy, class Base>
void Carousel<Copy, Base>::Prebuild() {
    if (PrebuiltPages->ChildCount() < ElementCount) {
        Log::Error("PelmarCarousel does not support being prebuilt with less than 3 pages");
    }

    const auto pages = MakeShared<PageList>();
    for (const Handle<Transform>& child : PrebuiltPages->Children()) {
        const auto page = MakeShared<PelmarCarousel_PrebuiltPageData>();
        page->Page = child.As<RectTransform>();
        page->Index = static_cast<int>(pages->size());
        pages->push_back(page);
    }

    for (int i = 0; i < ElementCount; ++i) {
        SceneObject& element = this->GetTransform().Find(fmt::format("carousel-element-{}", i))->Object();
        const auto view = element.AddComponent<PelmarCarousel_PrebuiltPage>();
        view->PrebuiltPageContainer = PrebuiltPages;
        HandlePrebuiltView(*view);
    }
    BuildCarousel(pages, 0);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::BuildCarousel(Shared<PageList> pageData, int firstPage) {
    Dismantle();
    auto views = this->Object().template GetComponentsInChildren<UI::PelmarCarousel_UIAsset>(Inactive::Include);
    if (views.size() < ElementCount) throw std::logic_error("A carousel needs 3 element views");
    views.resize(ElementCount);

    _elements = std::move(views);
    _pageData = std::move(pageData);
    if (IndicatorSprite && PageCount() > 1) BuildIndicators();
    BuildButtonReferences();
    Init(firstPage);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::BuildButtonReferences() {
    for (const View& view : _elements) _carouselButtons.push_back(view->GetComponent<Button>());
    _carouselButtons.insert(_carouselButtons.end(), {PreviousButton, NextButton});
    if (_pageData) AddPageButtons(_carouselButtons, *_pageData);

    std::erase(_carouselButtons, Handle<Button>{});
    for (const Handle<Button>& button : _carouselButtons) WidgetKit<Copy>::ForwardDrags(*button, this);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::ClearCarousel() {
    if (_pageData) _pageData->clear();
    Dismantle();
    Restart();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::Dismantle() {
    for (const Handle<Button>& button : std::exchange(_carouselButtons, {})) {
        if (button) WidgetKit<Copy>::StopForwardingDrags(*button, *this);
    }
    DestroyIndicators();
    _pageData = {};

    // Each in turn to the front leaves them in their first order, in which they will be found again.
    for (const View& view : _elements) {
        if (view) view->GetTransform().SetSiblingIndex(HierarchyIdxForFrontElement);
    }
    UnloadElements();
    _elements.clear();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::Init(int centerPageIdx) {
    const int count = PageCount();
    if (centerPageIdx < 0 || centerPageIdx >= std::max(count, 1)) {
        throw std::out_of_range(fmt::format("The carousel has no page [{}]", centerPageIdx));
    }

    // All first, or a view would put away a page that another has just taken from it.
    UnloadElements();
    _elementPos = {0, 1, 2};
    _currentPages = {GetWrappedPageDataIndex(centerPageIdx - 1), centerPageIdx,
                     GetWrappedPageDataIndex(centerPageIdx + 1)};
    if (count >= 3) AssignPageDataToElement(_currentPages[Back], Back);
    if (count >= 1) AssignPageDataToElement(_currentPages[Front], Front);
    if (count >= 2) AssignPageDataToElement(_currentPages[Forward], Forward);

    Halt();
    CurrentAnimTimeOffset = static_cast<float>(centerPageIdx);
    DragPos = CurrentAnimTimeOffset * Spacing();
    UpdateIndicators();

    const View front = GetFrontElement();
    front->GetTransform().SetSiblingIndex(HierarchyIdxForFrontElement);
    HandleCentred(*front);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::SetFrontToPageX(int pageX) {
    Restart();
    if (!_elements.empty()) Init(pageX);
}

template <class Copy, class Base>
int Carousel<Copy, Base>::GetWrappedPageDataIndex(int idx) const {
    if (idx < 0) return PageCount() - 1;
    return PageCount() == 0 ? idx : idx % PageCount();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::AssignPageDataToElement(int pageDataNum, int element) {
    const PageData page = _pageData->at(pageDataNum);
    const View view = _elements.at(element);
    view->Unload();
    view->Load(page);
    _currentPages.at(element) = pageDataNum;
    HandleAssigned();
}

template <class Copy, class Base>
void Carousel<Copy, Base>::UnloadElements() {
    for (const View& view : std::vector{_elements}) {
        if (view) view->Unload();
    }
}

template <class Copy, class Base>
void Carousel<Copy, Base>::HideElementsAtCarouselExtremities() {
    if (!IsBookEnded) return;
    const auto [back, front, forward] = _elementPos;
    ShowElementButton(back, _currentPages[back] < _currentPages[front]);
    ShowElementButton(front, true);
    ShowElementButton(forward, _currentPages[forward] > _currentPages[front]);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::ShowElementButton(int element, bool shown) {
    if (element >= std::ssize(_elements)) return;
    if (const Handle<Button> button = _elements[element]->template GetComponent<Button>()) button->SetVisible(shown);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::UpdateFrontElement() {
    // The clip is a loop, so the short way round tells the direction.
    const bool movingBack = std::remainder(CurrentAnimTime - PrevAnimTime, ElementCount) < 0;
    PrevAnimTime = CurrentAnimTime;

    const float swapsPassed = CurrentAnimTime - (movingBack ? ElementSwapTimeLeft : ElementSwapTimeRight);
    if (swapsPassed == std::floor(swapsPassed)) return;
    const int front = (1 + Clamp(CeilToInt(swapsPassed), 0, ElementCount)) % ElementCount;
    if (front != _elementPos[Front]) BringToFront(front, movingBack);
}

template <class Copy, class Base>
void Carousel<Copy, Base>::BringToFront(int element, bool movingBack) {
    _elementPos = {(element + ElementCount - 1) % ElementCount, element, (element + 1) % ElementCount};
    const View front = GetFrontElement();
    front->GetTransform().SetSiblingIndex(HierarchyIdxForFrontElement);
    front->BroughtToFront();

    WidgetKit<Copy>::Play(movingBack ? SFX_Swipe_Left : SFX_Swipe_Right);
    if (!std::exchange(IgnoreSwipe, false)) (movingBack ? Evt_SwipeLeft : Evt_SwipeRight).Raise();

    if (PageCount() == 0) return; // a listener has cleared the carousel
    const int coming = GetWrappedPageDataIndex(_currentPages[_elementPos[Front]] + (movingBack ? -1 : 1));
    AssignPageDataToElement(coming, _elementPos[movingBack ? Back : Forward]);
}

} // namespace Pelmar::Common
