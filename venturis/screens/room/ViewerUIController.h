#pragma once

#include <optional>

#include "engine/animation/Animator.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

class CharacterScaleRotate;

/// Lets the user move, turn and scale the placed droid. If it goes untouched for a while, a banner suggests a tap.
class ViewerUIController final : public UIController {
public:
    enum class ARButtonPanelState { Main, RotateScale };

    static void Describe(Vantel::Type<ViewerUIController>& type);

    /// Does nothing from one start until the next stop, even if the hint has come and gone.
    void StartHint();
    void StopHint();
    void OnArObjectInteraction();
    void CycleButtonPanelState();

    ARButtonPanelState ARButtonPanel() const;
    void SetARButtonPanel(ARButtonPanelState state) { _groupARButtonPanel->SetInt("State", static_cast<int>(state)); }
    bool ARButtonPanelVisible() const { return _groupARButtonPanel->GetBool("Visible"); }
    void SetARButtonPanelVisible(bool visible) { _groupARButtonPanel->SetBool("Visible", visible); }
    bool InteractBannerVisible() const { return _tapToActivate->GetBool("Visible"); }
    void SetInteractBannerVisible(bool visible) { _tapToActivate->SetBool("Visible", visible); }

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    Vantel::Routine DisplayingHint();

    Vantel::Handle<CharacterScaleRotate> _characterScaleRotate;
    Vantel::Handle<Vantel::Animator> _groupARButtonPanel;
    Vantel::Handle<Vantel::Animator> _tapToActivate;
    /// Both in seconds. With a negative second one, the banner stays until the droid is tapped.
    float _activateHintDelay = 5;
    float _activateHintHideDelay = 10;
    std::optional<Vantel::RoutineHandle> _displayHintHandler;
};

} // namespace Pelmar::Venturis
