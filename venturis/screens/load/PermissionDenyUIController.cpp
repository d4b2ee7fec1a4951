/*
 * Offers two ways out after a refusal, both judged by the same list of required permissions.
 * NotNow answers the user's button with success or failure, while regaining focus raises its event
 * only when the permissions are there. The focus subscription lasts from Setup to Cleanup.
 */
#include "venturis/screens/load/PermissionDenyUIController.h"

#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void PermissionDenyUIController::Describe(Type<PermissionDenyUIController>& type) {
    type.Field("_requiredPermissions", &PermissionDenyUIController::_requiredPermissions);
    type.Event("_onNotNowSuccess", &PermissionDenyUIController::_onNotNowSuccess);
    type.Event("_onNotNowFail", &PermissionDenyUIController::_onNotNowFail);
    type.Event("_onFocusNowHasPermissions", &PermissionDenyUIController::_onFocusNowHasPermissions);
    type.Operation("NotNow", &PermissionDenyUIController::NotNow);
}

void PermissionDenyUIController::Setup() {
    Device::OnFocusChanged().Add(this, &PermissionDenyUIController::OnFocusChanged);
}

void PermissionDenyUIController::Cleanup() {
    Device::OnFocusChanged().Remove(this);
}

void PermissionDenyUIController::NotNow() {
    (AllGranted(_requiredPermissions) ? _onNotNowSuccess : _onNotNowFail).Raise();
}

void PermissionDenyUIController::OnFocusChanged(bool focused) {
    // Losing focus is ignored, and so is an empty list: with nothing required, a mere return to
    // the app must not raise the event.
    if (focused && !_requiredPermissions.empty() && AllGranted(_requiredPermissions)) _onFocusNowHasPermissions.Raise();
}

VANTEL_TYPE(PermissionDenyUIController);

} // namespace Pelmar::Venturis
