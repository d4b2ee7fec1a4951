/*
 * Ties the analytics and notification services to one FirebaseService through events and declared
 * requirements. Load takes the service and subscribes to it; OnEnabled and Cleanup work with the
 * handle that Load has filled.
 */
#include "bridge/analytics/providers/Firebase.h"

#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"

using namespace Vantel;

namespace Pelmar::Services {

using Editor::RequireService;

VANTEL_TYPE(FirebaseService);
VANTEL_TYPE(FirebaseAnalyticsService);
VANTEL_TYPE(FirebaseNotificationService);

void FirebaseService::Disable() {
    // The exchange clears the flag before raising, so a disabling followed by Cleanup raises the
    // event once at most.
    if (std::exchange(_enabled, false)) Evt_FirebaseDisabled.Raise();
}

Routine FirebaseAnalyticsService::Load() {
    _firebaseService = Get<FirebaseService>();
    _firebaseService->Evt_FirebaseEnabled.Add(this, &FirebaseAnalyticsService::Evt_OnFirebaseEnabled);
    _firebaseService->Evt_FirebaseDisabled.Add(this, &FirebaseAnalyticsService::Evt_OnFirebaseDisabled);
    co_return;
}

void FirebaseAnalyticsService::Cleanup() {
    AnalyticsService::Cleanup();
    // The handle is empty when Load has not run, and then there is nothing to unsubscribe from.
    if (!_firebaseService) return;
    _firebaseService->Evt_FirebaseEnabled.Remove(this);
    _firebaseService->Evt_FirebaseDisabled.Remove(this);
}

void FirebaseAnalyticsService::OnEnabled() {
    _firebaseService->Enable([](bool started) {
        if (!started) Log::Error("Could not Start Firebase Analytics");
    });
}

std::vector<RequireService> FirebaseAnalyticsService::Requirements() const {
    return {RequireService::Of<FirebaseService>()};
}

std::vector<RequireService> FirebaseNotificationService::Requirements() const {
    return {RequireService::Of<FirebaseService>(), RequireService::Of<FirebaseAnalyticsService>()};
}

} // namespace Pelmar::Services
