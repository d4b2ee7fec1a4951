/*
 * Binds a catalogue record to the entry's icon and flags, then lets a listener decide how large
 * and bright the entry is. Each refresh of the animator writes the stored flags and raises
 * Evt_CheckRect, whose callback leads back into ScaleUp. Setup has to run first, since no event
 * goes out until it has stored a record.
 */
#include "shell/timeline/PelmarButton_Timeline.h"

#include "content/fetch/LoadSprite.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/render/Material.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::UI {

void PelmarButton_Timeline::Describe(Type<PelmarButton_Timeline>& type) {
    type.Base<PelmarButton>();
    type.Field("_icon3DoF", &PelmarButton_Timeline::_icon3DoF);
    type.Field("_icon6DoF", &PelmarButton_Timeline::_icon6DoF);
    type.Field("_iconEvent", &PelmarButton_Timeline::_iconEvent);
    type.Field("_itemsToFade", &PelmarButton_Timeline::_itemsToFade);
    type.Field("_itemsToFadeIn", &PelmarButton_Timeline::_itemsToFadeIn);
    type.Field("_greyScales", &PelmarButton_Timeline::_greyScales);
    type.Field("_contentTransform", &PelmarButton_Timeline::_contentTransform);
}
VANTEL_TYPE(PelmarButton_Timeline);

void PelmarButton_Timeline::Setup(Shared<ExperienceData> data, bool locked) {
    _data = std::move(data);
    // A material of its own keeps values set on this icon from showing on others that share the
    // original.
    _iconEvent->SetMaterial(_iconEvent->GetMaterial()->Copy());
    if (!_data->TimelineIcon.empty()) {
        Extensions::LoadSprite(IconFor(_data->Type), _data->TimelineIcon, {}, /*setNativeSize=*/true, {},
                               /*useAssetService=*/false);
    }
    SetDisabled(locked);
    _isLoaded = true;
    // A SixDoF record counts as right whatever its flag says. TimelineScroller::SetTextboxes
    // repeats this rule, so change both together, or the text box lands on the entry's own side.
    _isRight = _data->IsRight || _data->Type == ExperienceType::SixDoF;
    _isInactive = Strings::Contains(_data->Name(), "Dumb");
}

const Handle<Image>& PelmarButton_Timeline::IconFor(ExperienceType type) const {
    if (type == ExperienceType::SixDoF) return _icon6DoF;
    return type == ExperienceType::ThreeDoF ? _icon3DoF : _iconEvent;
}

void PelmarButton_Timeline::Cleanup() {
    // Which icon Setup filled depends on the record's kind, so all three are emptied.
    for (const Handle<Image>& icon : {_icon3DoF, _icon6DoF, _iconEvent}) icon->SetSprite({});
}

void PelmarButton_Timeline::ScaleUp(float size) {
    // A size of 0.5 gives a scale of 1.025, and 1 gives 1.05.
    const float scale = 1 + ScaleSize * size;
    _contentTransform->SetLocalScale({scale, scale, 1});
    for (const Handle<Image>& image : _itemsToFade) image->SetAlpha(size);
    for (const Handle<Image>& image : _itemsToFadeIn) image->SetAlpha(1 - size);
    for (const Handle<Graphic>& graphic : _greyScales) graphic->MaterialForDrawing()->SetFloat(Greyscale, 1 - size);
}

void PelmarButton_Timeline::SetTimelineContent(ExperienceType content) {
    // Kept as well as written, because RefreshAnimatorFlags writes the parameter again from this
    // field.
    _timelineContent = content;
    GetAnimator()->SetInt(AnimatorContent, static_cast<int>(content));
}

void PelmarButton_Timeline::SetIsInactive(bool value) {
    GetAnimator()->SetBool(ActiveString, value);
}

void PelmarButton_Timeline::SetIsRight(bool value) {
    GetAnimator()->SetBool(PositionString, value);
}

void PelmarButton_Timeline::RefreshAnimatorFlags() {
    PelmarButton::RefreshAnimatorFlags();
    SetTimelineContent(_timelineContent);
    SetIsInactive(_isInactive);
    SetIsRight(_isRight);
    if (_isLoaded) Evt_CheckRect.Raise(&GetRect(), WhileAlive([this](float size) { ScaleUp(size); }), _data);
}

} // namespace Pelmar::UI
