/*
 * Springs the scrolled content to a slot and turns an entry's distance from the middle into a
 * nearness from 0 to 1. OnStep moves the content, while Evt_CheckRectTransform measures one entry
 * and passes its nearness to the text boxes, the centre lines and the entry's callback. The last
 * kind and record are remembered between calls, so that colours can blend and texts change only
 * with the record. OnStart has to come before either, as it fetches the services and measures the
 * view.
 */
#include "shell/timeline/TimelineScroller.h"

#include "content/localization/LocalizationService.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Clock.h"
#include "media/audio/AudioService.h"
#include "shell/timeline/UIAsset_TimelineTextbox.h"
#include "ui/layout/PelmarContentFitter.h"
#include "ui/motion/RungeKutta4.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

/// Faster than this, in units a second, a flick goes on to the next slot.
constexpr float FlickSpeed = 819.2f;
constexpr float Stiffness = 128;
// Four times the root of Stiffness, which is twice the critical damping of a unit mass (about
// 22.6), so the content settles without swinging to and fro. Change the two constants together.
constexpr float Damping = 45.254833f;
/// A frame's movement below which the spring has come to rest.
constexpr float RestingStep = 0.01f;

/// A text box's measures, which leave room for the divider in the case of an event.
struct TextboxStyle {
    float descriptionGap;
    int padding;
};
constexpr TextboxStyle ExperienceStyle{35, 150};
constexpr TextboxStyle EventStyle{81, 180};

} // namespace

void TimelineScroller::Describe(Type<TimelineScroller>& type) {
    type.Base<PelmarScroller>();
    type.Field("_centerLines", &TimelineScroller::_centerLines);
    type.Field("_6dofColor", &TimelineScroller::_6dofColor);
    type.Field("_3dofColor", &TimelineScroller::_3dofColor);
    type.Field("_eventColor", &TimelineScroller::_eventColor);
    type.Field("_scaler", &TimelineScroller::_scaler);
    type.Field("_leftTextbox", &TimelineScroller::_leftTextbox);
    type.Field("_rightTextbox", &TimelineScroller::_rightTextbox);
    type.Field("_leftEventDivider", &TimelineScroller::_leftEventDivider);
    type.Field("_rightEventDivider", &TimelineScroller::_rightEventDivider);
}
VANTEL_TYPE(TimelineScroller);

void TimelineScroller::OnEnable() {
    PelmarScroller::OnEnable();
    if (ScrollContent->ChildCount() == 0) return;
    // Shifts the column so that a slot's centre meets the view's middle whenever the content
    // stands at a multiple of SlotHeight. In a view 1920 high, 960 - 256 = 704 leaves 192, so the
    // second slot starts at 704 and has its centre at 960.
    const float offset = std::fmod(_scaler->Height() / 2 - _halfTimelineButtonOffset, SlotHeight);
    ScrollContent->Child(0).As<RectTransform>()->SetAnchoredPosition({0, -offset});
}

void TimelineScroller::OnStart() {
    _localizationService = Service::Get<LocalizationService>();
    _audioService = Service::Get<AudioService>();
    _leftAnchor = _leftTextbox->GetDescriptionRect();
    _rightAnchor = _rightTextbox->GetDescriptionRect();
    _leftContent = _leftTextbox->GetComponent<UI::PelmarContentFitter>();
    _rightContent = _rightTextbox->GetComponent<UI::PelmarContentFitter>();
    _centerPosition = {0, -_scaler->Height() / 2};
    // Heights below the top of the view are negative: a view 1920 high has its middle at -960 and
    // its bounds at -704 and -1216.
    _topCheckPosition = _centerPosition.y + _halfTimelineButtonOffset;
    _bottomCheckPosition = _centerPosition.y - _halfTimelineButtonOffset;
}

void TimelineScroller::OnStep() {
    // The spring would pull against the finger during a drag.
    if (IsDragging()) return;
    const float start = ScrollContent->AnchoredPosition().y;
    const float target = SnapTarget(start);
    float position = start;
    Utils::RungeKutta4::Integrate(position, _dragVel, Clock::UnscaledFrameTime(), [target](float y, float velocity) {
        return -Stiffness * (y - target) - Damping * velocity;
    });

    float delta = position - start;
    // Only the frame in which the movement falls below the limit counts as coming to rest, such as
    // 0.009 after 0.012. A start from standstill may also begin with a tiny step, and the second
    // condition lets it go on.
    if (std::abs(delta) < RestingStep && std::abs(_prevDelta) > RestingStep) _dragVel = delta = 0;
    _prevDelta = delta;
    Slide(delta);
}

float TimelineScroller::SnapTarget(float position) const {
    // At position 700 the slot is about 1.37: a fast positive flick goes to 1024, a fast negative
    // one to 512, and a slow release to the nearest, 512.
    const float slot = position / SlotHeight;
    if (_dragVel > FlickSpeed) return std::ceil(slot) * SlotHeight;
    if (_dragVel < -FlickSpeed) return std::floor(slot) * SlotHeight;
    return std::nearbyint(slot) * SlotHeight;
}

void TimelineScroller::Evt_CheckRectTransform(const Handle<RectTransform>& entry,
                                              const std::function<void(float)>& onComplete,
                                              const Shared<ExperienceData>& data) {
    // Until a kind is known, the first entry to ask gives the lines their colour, even if it is
    // far from the middle.
    if (_currentType == ExperienceType::None) ChangeLineColor(data->Type, 0);

    // The entry's centre, measured from the top of the view. In a view 1920 high, an entry at -704
    // with the content at 128 gives -832, which is 128 off the middle and makes a nearness of 0.5.
    const float height = entry->AnchoredPosition().y - _halfTimelineButtonOffset + ScrollContent->AnchoredPosition().y;
    // Both bounds are excluded, so of entries a slot apart no more than one gets past this line,
    // and halfway between two of them neither does.
    if (height >= _topCheckPosition || height <= _bottomCheckPosition) return onComplete(0);

    const float offset = CheckOffset(height - _centerPosition.y, data);
    const float middle = _scaler->ToWorld({_scaler->LocalRect().Center(), 0}).y;
    _leftTextbox->MoveYPosition(middle + offset);
    _rightTextbox->MoveYPosition(middle + offset);

    const float nearness = 1 - std::abs(offset) / _halfTimelineButtonOffset;
    SetTextboxes(data, nearness);
    ChangeLineColor(data->Type, nearness);
    onComplete(nearness);
}

void TimelineScroller::ChangeLineColor(ExperienceType nextType, float lerpNumber) {
    Color color = ColorOf(nextType);
    if (_currentType != ExperienceType::None) {
        // Has no effect while the kind stays the same. When it changes at a nearness of 0.25, a
        // quarter of the old colour is mixed with three quarters of the new.
        color = Lerp(color, ColorOf(_currentType), lerpNumber);
        _leftTextbox->SetColor(color);
        _rightTextbox->SetColor(color);
    }
    for (const Handle<Image>& line : _centerLines) line->SetColor(color);
    // Set last, since the blend above still needs the previous kind.
    _currentType = nextType;
}

Color TimelineScroller::ColorOf(ExperienceType type) const {
    switch (type) {
        case ExperienceType::SixDoF: return _6dofColor;
        case ExperienceType::ThreeDoF: return _3dofColor;
        case ExperienceType::Event: return _eventColor;
        default: return Color::Black;
    }
}

void TimelineScroller::SetTextboxes(const Shared<ExperienceData>& data, float percent) {
    const bool isRight = data->IsRight || data->Type == ExperienceType::SixDoF;
    // An entry on the right is laid out as an experience only if it is SixDoF, and one on the left
    // only if it is ThreeDoF; others get the event layout with its divider.
    const bool isExperience = data->Type == (isRight ? ExperienceType::SixDoF : ExperienceType::ThreeDoF);
    const Handle<UIAsset_TimelineTextbox>& textbox = isRight ? _leftTextbox : _rightTextbox;
    // Stores the new record and compares the old one in a single step, so that the layout, sound
    // and texts are done once per change and not in every frame.
    if (std::exchange(_currentData, data) != data) {
        LayOutTextbox(/*left=*/isRight, isExperience);
        _audioService->Play(SFX::UI_Timeline);
        textbox->SetHeader(_localizationService->Get(data->TimelineTitle));
        textbox->SetDescription(_localizationService->Get(data->TimelineBody));
    }

    textbox->SetMaskSize(percent * (isExperience ? _maskHeightForExperience : _maskHeightForEvent));
    textbox->SetTextboxTransparency(percent);
    (isRight ? _rightTextbox : _leftTextbox)->SetTextboxTransparency(0);
    // Setting a header happens only on a change of record, which a return to the left box always
    // brings, so the emptied header is filled again in time.
    if (!isRight) _leftTextbox->SetHeader({});
}

void TimelineScroller::LayOutTextbox(bool left, bool isExperience) {
    const TextboxStyle& style = isExperience ? ExperienceStyle : EventStyle;
    (left ? _leftAnchor : _rightAnchor)->Padding = style.descriptionGap;
    (left ? _leftContent : _rightContent)->VerticalPadding = style.padding;
    (left ? _leftEventDivider : _rightEventDivider)->Object().SetActive(!isExperience);
}

} // namespace Pelmar
