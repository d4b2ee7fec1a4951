/*
 * Pointer calls change the button's flags and raise its events at once, while the animator learns
 * of the flags in the next step, through RefreshAnimatorFlags. A click takes a press that sets
 * _pressed, then no exit and no long drag before the release. HandleRelease checks this and goes
 * on either to the disabled event or to Click, which also flips a toggle.
 */
#include "ui/buttons/PelmarButton.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "media/audio/SFX.h"

using namespace Vantel;

namespace Pelmar::UI {

using Kit = Common::WidgetKit<HostCopy>;

void PelmarButton::Describe(Type<PelmarButton>& type) {
    type.Base<PelmarEventReporter>();
    type.Field("_visible", &PelmarButton::_visible);
    type.Field("_toggled", &PelmarButton::_toggled);
    type.Field("_disabled", &PelmarButton::_disabled);
    type.Field("IsToggle", &PelmarButton::IsToggle);
    type.Field("SFX_Down", &PelmarButton::SFX_Down);
    type.Field("SFX_Up", &PelmarButton::SFX_Up);
    type.Field("SFX_DisabledUp", &PelmarButton::SFX_DisabledUp);
    type.Field("SFX_DisabledDown", &PelmarButton::SFX_DisabledDown);
    type.Event("OnDisabledUp", &PelmarButton::OnDisabledUp);
    type.Event("OnDisabledDown", &PelmarButton::OnDisabledDown);
    type.Event("OnToggle", &PelmarButton::OnToggle);
    type.Operation("SetVisible", &PelmarButton::SetVisible);
    type.Operation("SetToggle", &PelmarButton::SetToggle);
    type.Operation("SetDisabled", &PelmarButton::SetDisabled);
}

const Handle<Animator>& PelmarButton::GetAnimator() {
    // Looked up on first use, and again on each call for as long as none is found.
    if (!_animator) _animator = GetComponent<Animator>();
    return _animator;
}

void PelmarButton::AddDragListeners(const Tracked* owner, PointerEvent::Callback onDragBegin,
                                    PointerEvent::Callback onDrag, PointerEvent::Callback onDragEnd) {
    OnDragBegin.Add(owner, std::move(onDragBegin));
    OnDragging.Add(owner, std::move(onDrag));
    OnDragEnd.Add(owner, std::move(onDragEnd));
}

void PelmarButton::RemoveDragListeners(const Tracked* owner) {
    OnDragBegin.Remove(owner);
    OnDragging.Remove(owner);
    OnDragEnd.Remove(owner);
}

void PelmarButton::HandleDragBegin(const Vantel::PointerEvent& pointer) {
    OnDragBegin.Raise(pointer);
    _dragStartPos = pointer.Position;
}

void PelmarButton::HandleDrag(const Vantel::PointerEvent& pointer) {
    OnDragging.Raise(pointer);
    // Coming back within the limit does not clear the flag. From (0, 0), a drag to (30, 40) is
    // exactly 50 long and still a click; one to (30, 41) is not.
    if (glm::distance(_dragStartPos, pointer.Position) > DragDistance) _dragging = true;
}

void PelmarButton::HandleDragEnd(const Vantel::PointerEvent& pointer) {
    OnDragEnd.Raise(pointer);
    // The release must be handled before this for a long drag to be told from a click.
    _dragging = false;
}

void PelmarButton::HandlePress(const Vantel::PointerEvent& pointer) {
    if (!_visible) return;
    // Read once before the event, so that a listener that changes _disabled does not alter which
    // sound belongs to this press.
    const bool disabled = _disabled;
    (disabled ? OnDisabledDown : OnDown).Raise(pointer);
    Kit::Play(disabled ? SFX_DisabledDown : SFX_Down);
    // The listeners have run by now and may have switched the button off. It then stays unpressed,
    // and no later release counts as a click.
    _pressed = IsActiveAndEnabled();
}

void PelmarButton::HandleEnter(const Vantel::PointerEvent& pointer) {
    if (!_visible) return;
    OnHoverEnter.Raise(pointer);
    _hovered = true;
}

void PelmarButton::HandleExit(const Vantel::PointerEvent& pointer) {
    // There is no test of _visible here, so a button that was hidden under the pointer still loses
    // its hover and its press.
    OnHoverExit.Raise(pointer);
    _hovered = _pressed = false;
}

void PelmarButton::HandleRelease(const Vantel::PointerEvent& pointer) {
    if (!_visible || !_pressed) return;
    // Cleared before the drag test, so that a release after a long drag does not leave the button
    // pressed.
    _pressed = false;
    if (_dragging) return;

    if (_disabled) {
        OnDisabledUp.Raise(pointer);
        Kit::Play(SFX_DisabledUp);
    } else {
        Click(pointer);
    }
}

void PelmarButton::Click(const Vantel::PointerEvent& pointer) {
    OnUp.Raise(pointer);
    Kit::Play(SFX_Up);
    if (!IsToggle) return;

    // The flag flips before OnToggle is raised, so listeners that ask the button find its new
    // state.
    _toggled = !_toggled;
    Kit::Play(_toggled ? SFX_Up : SFX_Down);
    OnToggle.Raise(IsToggled());
}

void PelmarButton::OnEnable() {
    PelmarEventReporter::OnEnable();
    StartRoutine(HidingForAFrame(this));
}

void PelmarButton::RefreshAnimatorFlags() {
    SetIsPressed(_pressed);
    SetIsVisible(_visible);
    SetIsHovered(_hovered);
    SetIsToggled(_toggled);
    SetIsDisabled(_disabled);
    // This one does not go through Show, so it takes effect without an animator too.
    SetHitTarget(_visible);
}

void PelmarButton::Show(std::string_view parameter, bool value) {
    // GetAnimator fills _animator, which is why the field can be used directly afterwards.
    if (GetAnimator()) _animator->SetBool(parameter, value);
}

VANTEL_TYPE(PelmarButton);

} // namespace Pelmar::UI
