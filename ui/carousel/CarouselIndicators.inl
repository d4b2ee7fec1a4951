#include <fmt/core.h>

#include "core/utils/extensions/Visuals.h"
#include "engine/canvas/Image.h"
#include "ui/carousel/Carousel.h"
#include "ui/twins/WidgetKit.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy, class Base>
void Carousel<Copy, Base>::BuildIndicators() {
    for (int page = 0; page < PageCount(); ++page) {
        const std::string name = fmt::format("Indicator-{}", page);
        if (IndicatorSpriteOff)
            _backdrops.push_back(MakeIndicator(name + "-Off", page, IndicatorSpriteOff, Color::White));
        const Color color = page == 0 ? IndicatorColor_Active : IndicatorColor_Inactive;
        _indicators.push_back(MakeIndicator(name, page, IndicatorSprite, color));
    }
}

template <class Copy, class Base>
Handle<Image> Carousel<Copy, Base>::MakeIndicator(std::string name, int page, Shared<Sprite> sprite, Color color) {
    const Handle<RectTransform> rect = RectTransform::Create(std::move(name), &*IndicatorGroup);
    const Handle<Image> image = rect->Object().AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    Extensions::SetNativeSizeWithCurrentAnchors(*image);

    const float pitch = rect->Width() + IndicatorSpacingAdjustment;
    rect->SetAnchoredPosition({pitch * (page - (PageCount() - 1) * 0.5f), 0});
    rect->SetLocalScale(Vec3{Scales().atFirst});
    return image;
}

template <class Copy, class Base>
void Carousel<Copy, Base>::UpdateIndicators() {
    // The view that was last in the middle hands its activity to the next one, as the clip goes on.
    const int leaving = (1 + FloorToInt(CurrentAnimTime)) % ElementCount;
    const int coming = (leaving + 1) % ElementCount;
    const IndicatorScales scales = Scales();

    for (int page = 0; page < std::ssize(_indicators); ++page) {
        const Handle<Image>& indicator = _indicators[page];
        if (!indicator) continue;
        const float activity = page == _currentPages.at(leaving)  ? 1 - CurrentAnimTimeMod
                               : page == _currentPages.at(coming) ? CurrentAnimTimeMod
                                                                  : 0;
        indicator->GetTransform().SetLocalScale(Vec3{Lerp(scales.inactive, scales.active, activity)});
        indicator->SetColor(Lerp(IndicatorColor_Inactive, IndicatorColor_Active, activity));
    }
}

template <class Copy, class Base>
void Carousel<Copy, Base>::DimIndicators() {
    for (const Handle<Image>& indicator : _indicators) {
        if (indicator) indicator->SetColor(IndicatorColor_Inactive);
    }
}

template <class Copy, class Base>
void Carousel<Copy, Base>::DestroyIndicators() {
    for (auto* images : {&_indicators, &_backdrops}) {
        for (const Handle<Image>& image : std::exchange(*images, {})) {
            if (image) image->Object().Destroy();
        }
    }
}

} // namespace Pelmar::Common
