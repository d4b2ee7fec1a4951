#pragma once

#include "engine/scene/Component.h"
#include "ui/WidgetKit.h"

namespace Pelmar::Common {

/// Keeps at most one of the toggle buttons below it on. It collects them as it is created.
template <class Copy>
class ToggleGroup : public Vantel::Component {
public:
    using Button = typename WidgetKit<Copy>::Button;

    static void Describe(Vantel::Type<ToggleGroup>& type);

    void UpdateButtonReferences();
    /// The buttons go on reporting to the group.
    void ClearButtonReferences() { _buttons.clear(); }
    /// Switches it on, too. Throws for a button that is no toggle.
    void SetDefaultToggle(Vantel::Handle<Button> button);
    void OnButtonToggledOn(Vantel::Handle<Button> chosen);

protected:
    std::vector<Vantel::Handle<Button>> _buttons;
    Vantel::Handle<Button> _defaultToggle;

private:
    void OnCreate() override { UpdateButtonReferences(); }

    bool _disableToggled = true; ///< So that the chosen button cannot be tapped off.
    bool _fireToggledFalseEvts = true;
};

} // namespace Pelmar::Common

class PelmarToggleGroup final : public Pelmar::Common::ToggleGroup<Pelmar::HostCopy> {
public:
    static void Describe(Vantel::Type<PelmarToggleGroup>& type);

    /// Goes back to the default, if there is one. Only the buttons that change raise their events.
    void ResetToggleGroup();
};
