/*
 * Ties the placed AR objects to this screen for the length of a visit and runs the tap hint. Setup
 * enables movement, subscribes to interactions and hands over the transform to scale and rotate;
 * Cleanup undoes these. The hint is a routine that shows the banner and later hides it, and an
 * interaction cuts it short. Panel and banner states live in their animators, not in this class.
 */
#include "venturis/screens/room/ViewerUIController.h"

#include "core/twins/Extensions.h"
#include "engine/reflect/Type.h"
#include "media/twins/ARObject.h"
#include "venturis/helpers/CharacterScaleRotate.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void ViewerUIController::Describe(Type<ViewerUIController>& type) {
    type.Field("_characterScaleRotate", &ViewerUIController::_characterScaleRotate);
    type.Field("_groupARButtonPanel", &ViewerUIController::_groupARButtonPanel);
    type.Field("_tapToActivate", &ViewerUIController::_tapToActivate);
    type.Field("_activateHintDelay", &ViewerUIController::_activateHintDelay);
    type.Field("_activateHintHideDelay", &ViewerUIController::_activateHintHideDelay);
    type.Operation("CycleButtonPanelState", &ViewerUIController::CycleButtonPanelState);
}

void ViewerUIController::Setup() {
    if (ExpectArObject()) {
        ForEachArObject([this](ARObject& object) {
            object.SetMovementEnabled(true);
            object.SetIsPlaced(true);
            object.OnInteraction.Add(this, &ViewerUIController::OnArObjectInteraction);
            _characterScaleRotate->SetContentToScaleRotate(&object.GetTransform());
        });
    }
    SetARButtonPanelVisible(true);
    StartHint();
}

void ViewerUIController::Cleanup() {
    StopHint();
    ForEachArObject([this](ARObject& object) {
        object.SetMovementEnabled(false);
        object.OnInteraction.Remove(this);
    });
    // Unlike in Setup, the handles are tested here, so cleanup still completes when one of them is
    // empty.
    if (_characterScaleRotate) _characterScaleRotate->SetContentToScaleRotate(nullptr);
    if (_groupARButtonPanel) SetARButtonPanelVisible(false);
}

void ViewerUIController::StartHint() {
    // The handle stays filled after the routine has run out, as only StopHint empties it, and that
    // blocks a second start.
    if (!_displayHintHandler) _displayHintHandler = StartRoutine(DisplayingHint());
}

void ViewerUIController::StopHint() {
    if (_displayHintHandler) _displayHintHandler->Stop();
    _displayHintHandler.reset();
}

Routine ViewerUIController::DisplayingHint() {
    // With the defaults of 5 and 10, the banner shows from second 5 to second 15.
    co_await Seconds{_activateHintDelay};
    SetInteractBannerVisible(true);
    if (_activateHintHideDelay < 0) co_return;
    co_await Seconds{_activateHintHideDelay};
    SetInteractBannerVisible(false);
}

void ViewerUIController::OnArObjectInteraction() {
    // Stopped first, or a routine still in its opening wait would bring the banner back later.
    StopHint();
    SetInteractBannerVisible(false);
}

auto ViewerUIController::ARButtonPanel() const -> ARButtonPanelState {
    return static_cast<ARButtonPanelState>(_groupARButtonPanel->GetInt("State"));
}

void ViewerUIController::CycleButtonPanelState() {
    SetARButtonPanel(Extensions::CycleValue(ARButtonPanel()));
}

VANTEL_TYPE(ViewerUIController);

} // namespace Pelmar::Venturis
