/*
 * Translates the two header buttons into events, by the mode that each button has at the time of
 * the call. The back key takes the same path as the back button, so both obey `_backButtonMode`.
 * Closing an overlay is open to either button and raises the same event.
 */
#include "venturis/screens/HeaderUIController.h"

#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void HeaderUIController::Describe(Type<HeaderUIController>& type) {
    type.Event("_onBack", &HeaderUIController::_onBack);
    type.Event("_onQuit", &HeaderUIController::_onQuit);
    type.Event("_onInstructions", &HeaderUIController::_onInstructions);
    type.Event("_onCloseOverlay", &HeaderUIController::_onCloseOverlay);
    type.Field("_backButtonMode", &HeaderUIController::_backButtonMode);
    type.Field("_instructionsMode", &HeaderUIController::_instructionsMode);
    type.Operation("BackInteraction", &HeaderUIController::BackInteraction);
    type.Operation("InstructionsInteraction", &HeaderUIController::InstructionsInteraction);
}

void HeaderUIController::BackInteraction() {
    switch (_backButtonMode) {
        case BackButtonMode::QuitModule: return _onQuit.Raise();
        case BackButtonMode::BackState: return _onBack.Raise();
        case BackButtonMode::CloseOverlay: return _onCloseOverlay.Raise();
    }
    // Reached only if the mode holds a value outside the enumeration, as each named case returns.
    throw std::out_of_range("No such back button mode: " + EnumName(_backButtonMode));
}

// The mode is read anew at each call, so a change between two presses changes what the second one
// does.
void HeaderUIController::InstructionsInteraction() {
    switch (_instructionsMode) {
        case InstructionButtonMode::OpenInstructions: return _onInstructions.Raise();
        case InstructionButtonMode::CloseOverlay: return _onCloseOverlay.Raise();
    }
    throw std::out_of_range("No such instruction button mode: " + EnumName(_instructionsMode));
}

void HeaderUIController::OnStep() {
    // Acts in the frame in which the key goes down, so holding it does not repeat the event.
    if (Input::KeyPressed(Key::Escape)) BackInteraction();
}

VANTEL_TYPE(HeaderUIController);

} // namespace Pelmar::Venturis
