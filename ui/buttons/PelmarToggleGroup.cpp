/*
 * The group listens to the toggle buttons below it, and when one goes on it switches the others
 * off. Collecting the buttons comes before applying the default, so that the default's event
 * already reaches the group. PelmarToggleGroup adds a way back to that default.
 */
#include "ui/buttons/PelmarToggleGroup.h"

#include <stdexcept>

#include "engine/reflect/Type.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/twins/PelmarButton.h"

using namespace Vantel;

namespace Pelmar::Common {

template <class Copy>
void ToggleGroup<Copy>::Describe(Type<ToggleGroup>& type) {
    type.Field("_defaultToggle", &ToggleGroup::_defaultToggle);
    type.Field("_disableToggled", &ToggleGroup::_disableToggled);
    type.Field("_fireToggledFalseEvts", &ToggleGroup::_fireToggledFalseEvts);
    type.Operation("UpdateButtonReferences", &ToggleGroup::UpdateButtonReferences);
    type.Operation("SetDefaultToggle", &ToggleGroup::SetDefaultToggle);
}

template <class Copy>
void ToggleGroup<Copy>::UpdateButtonReferences() {
    _buttons = Object().template GetComponentsInChildren<Button>(Inactive::Include);
    std::erase_if(_buttons, [](const Handle<Button>& button) { return !button->IsToggle; });
    for (const Handle<Button>& button : _buttons) {
        // Buttons may be collected more than once, and without this each would end up with two
        // listeners of the group.
        button->OnToggle.Remove(this);
        button->OnToggle.Add(this, [this, button](bool on) {
            if (on) OnButtonToggledOn(button);
        });
    }
    if (_defaultToggle) SetDefaultToggle(_defaultToggle);
}

template <class Copy>
void ToggleGroup<Copy>::SetDefaultToggle(Handle<Button> button) {
    if (!button->IsToggle) throw std::invalid_argument("Button is not a toggle");
    _defaultToggle = button;
    button->SetToggle(true);
    // SetToggle raises nothing, so the event is raised by hand. Through the group's listener it
    // switches the others off.
    button->OnToggle.Raise(true);
}

template <class Copy>
void ToggleGroup<Copy>::OnButtonToggledOn(Handle<Button> chosen) {
    // A copy, because listeners of the events raised below may rebuild or clear _buttons.
    for (const Handle<Button>& button : std::vector{_buttons}) {
        if (!button || button == chosen || !WidgetKit<Copy>::IsToggledOn(*button)) continue;
        // Raised before the flag changes, so a listener that asks the button still finds it on.
        // The group's own listener ignores false.
        if (_fireToggledFalseEvts) button->OnToggle.Raise(false);
        button->SetToggle(false);
        // Undoes the disabling that the button got when it was chosen.
        button->SetDisabled(false);
    }
    if (_disableToggled) chosen->SetDisabled(true);
}

template class ToggleGroup<HostCopy>;
template class ToggleGroup<Venturis::VenturisCopy>;

} // namespace Pelmar::Common

void PelmarToggleGroup::Describe(Type<PelmarToggleGroup>& type) {
    type.Base<ToggleGroup>();
    type.Operation("ResetToggleGroup", &PelmarToggleGroup::ResetToggleGroup);
}

void PelmarToggleGroup::ResetToggleGroup() {
    if (!_defaultToggle) return;
    for (const Handle<Button>& button : std::vector{_buttons}) {
        const bool on = button == _defaultToggle;
        // Say A is the default and B is on. If A comes first, its event makes the group switch B
        // off, and B is then skipped here; if B comes first, it is switched off here.
        if (!button || button->IsToggled() == on) continue;
        button->OnToggle.Raise(on);
        button->SetToggle(on);
        if (!on) button->SetDisabled(false);
    }
}

VANTEL_TYPE(PelmarToggleGroup);
