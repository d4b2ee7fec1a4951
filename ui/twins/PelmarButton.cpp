/*
 * Turns pointer events into presses, clicks, toggles and drags, keeping the pressed and hovered
 * state in the animator's graph. The public fields flow one way: `OnStep` writes them to the
 * graph, and the handlers read the graph to decide whether to respond. A click is a press and a
 * release with no exit or long drag between them.
 */
#include "ui/twins/PelmarButton.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "media/twins/Audio.h"

using namespace Vantel;

namespace Pelmar::Venturis {

using Kit = Common::WidgetKit<VenturisCopy>;

void PelmarButton::Describe(Type<PelmarButton>& type) {
    type.Base<Graphic>();
    type.Field("Visible", &PelmarButton::Visible);
    type.Field("Disabled", &PelmarButton::Disabled);
    type.Field("Toggled", &PelmarButton::Toggled);
    type.Field("IsToggle", &PelmarButton::IsToggle);
    type.Field("SFX_Down", &PelmarButton::SFX_Down);
    type.Field("SFX_Up", &PelmarButton::SFX_Up);
    type.Event("OnDown", &PelmarButton::OnDown);
    type.Event("OnUp", &PelmarButton::OnUp);
    type.Event("OnToggle", &PelmarButton::OnToggle);
    type.Operation("SetVisible", &PelmarButton::SetVisible);
    type.Operation("SetToggle", &PelmarButton::SetToggle);
    type.Operation("SetDisabled", &PelmarButton::SetDisabled);
}

void PelmarButton::OnCreate() {
    Animator = GetComponent<Vantel::Animator>();
}

void PelmarButton::OnEnable() {
    // A gesture may have been cut short when the button was last switched off.
    LetGo();
    IsDragging = false;
    StartRoutine(HidingForAFrame(this));
}

void PelmarButton::OnStep() {
    // The fields win: a value written straight to the graph for one of these three is overwritten
    // here in the next step.
    SetIsVisible(Visible);
    SetIsDisabled(Disabled);
    SetIsToggled(Toggled);
    SetHitTarget(Visible);
}

// Each callback is copied, since it may replace itself.

void PelmarButton::HandleDragBegin(const PointerEvent& pointer) {
    DragCallback{OnDragBegin}(pointer);
    // Set after the callback, which therefore still sees the start of the previous drag.
    DragStartPos = pointer.Position;
}

void PelmarButton::HandleDrag(const PointerEvent& pointer) {
    DragCallback{OnDragging}(pointer);
    // Once set, the flag stays until the drag ends, even if the pointer comes back to where it
    // began.
    if (glm::distance(DragStartPos, pointer.Position) > DragDistance) IsDragging = true;
}

void PelmarButton::HandleDragEnd(const PointerEvent& pointer) {
    DragCallback{OnDragEnd}(pointer);
    IsDragging = false;
}

void PelmarButton::HandlePress(const PointerEvent&) {
    if (!Responds()) return;
    OnDown.Raise();
    Kit::Play(SFX_Down);
    SetIsPressed(true);
}

void PelmarButton::HandleEnter(const PointerEvent&) {
    if (Responds()) SetIsHovered(true);
}

void PelmarButton::HandleRelease(const PointerEvent&) {
    // Leaving the button clears the pressed state, so a release after that does not click.
    if (!Responds() || !IsPressed()) return;
    // Comes before the drag check, or a release that ends a drag would leave the button pressed.
    SetIsPressed(false);
    // This works only while the release arrives before `HandleDragEnd`, which resets the flag.
    if (IsDragging) return;

    // Read first: a listener that closes the screen makes the graph read as false.
    const bool toggled = !IsToggled();
    OnUp.Raise();
    Kit::Play(SFX_Up);
    if (!IsToggle) return;

    // Stored before the event is raised, so a listener can overrule it with `SetToggle`. The graph
    // follows in the next step.
    Toggled = toggled;
    OnToggle.Raise(toggled);
}

bool PelmarButton::HasGraph() const {
    // All reads and writes pass this check, which is why an inactive button or one without an
    // animator reads as false throughout.
    return Object().ActiveInHierarchy() && Animator && Animator->Graph();
}

bool PelmarButton::Read(std::string_view parameter) const {
    return HasGraph() && Animator->GetBool(parameter);
}

void PelmarButton::Write(std::string_view parameter, bool value) {
    if (HasGraph()) Animator->SetBool(parameter, value);
}

void PelmarButton::LetGo() {
    SetIsHovered(false);
    SetIsPressed(false);
}

VANTEL_TYPE(PelmarButton);

} // namespace Pelmar::Venturis
