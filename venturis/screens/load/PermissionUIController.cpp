/*
 * Requests the listed permissions in sequence from a single routine and reports one overall
 * result. Ask turns the system's callback into something the routine can await, so the next
 * request starts only after the previous reply.
 */
#include "venturis/screens/load/PermissionUIController.h"

#include "engine/reflect/Type.h"
#include "engine/routine/AsyncResult.h"
#include "engine/runtime/Workers.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

/// The reply comes on a thread of the system's, and is finished on the main one.
AsyncResult<PermissionStatus> Ask(PermissionTypes type) {
    AsyncResult<PermissionStatus> reply;
    // The callback keeps its own copy of `reply`, as this function returns before the answer
    // comes; finishing that copy wakes whoever awaits the returned one.
    NativePermission::RequestPermission(type, [reply](PermissionTypes, PermissionStatus status) {
        Workers::PostToMainThread([reply, status] { reply.Finish(status); });
    });
    return reply;
}

} // namespace

void PermissionUIController::Describe(Type<PermissionUIController>& type) {
    type.Field("_permissions", &PermissionUIController::_permissions);
    type.Event("_onRequiredSuccess", &PermissionUIController::_onRequiredSuccess);
    type.Event("_onRequiredFail", &PermissionUIController::_onRequiredFail);
    type.Operation("Request", &PermissionUIController::Request);
}

void PermissionUIController::Setup() {
    SetArMovementEnabled(false);
}

void PermissionUIController::Cleanup() {
    // Stopped first, so that no result event is raised once the screen has closed.
    _requesting.Stop();
    SetArMovementEnabled(true);
}

void PermissionUIController::Request() {
    if (!_requesting.IsRunning()) _requesting = StartRoutine(Requesting());
}

Routine PermissionUIController::Requesting() {
    for (const PermissionTypes type : _permissions) {
        // Any status but Granted counts as a refusal, and the permissions after it are not asked
        // for. An empty list falls through to success.
        if (co_await Ask(type) != PermissionStatus::Granted) co_return _onRequiredFail.Raise();
    }
    _onRequiredSuccess.Raise();
}

VANTEL_TYPE(PermissionUIController);

} // namespace Pelmar::Venturis
