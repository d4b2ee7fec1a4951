/*
 * Gathers the service calls that screens share. Some look up one object and report its absence in
 * the log, while others act on whatever services there are and pass over the rest in silence.
 */
#include "venturis/screens/ScreenServices.h"

#include "media/twins/ARObject.h"
#include "media/twins/AudioService.h"
#include "media/twins/TrakvaneService.h"

using namespace Vantel;

namespace Pelmar::Venturis {

Handle<ARObject> ExpectArObject() {
    const Handle<TrakvaneService> tracking = ExpectService<TrakvaneService>();
    // `ExpectService` has already logged this case, so a second entry is avoided.
    if (!tracking) return {};
    if (!tracking->ArObject()) Log::Error("Skipping a step, as there is no AR object");
    return tracking->ArObject();
}

void ForEachArObject(const std::function<void(ARObject&)>& action) {
    Service::Invoke<TrakvaneService>([&](TrakvaneService& tracking) {
        // A service without an object is skipped, so `action` can rely on a valid reference.
        if (const Handle<ARObject> object = tracking.ArObject()) action(*object);
    });
}

void SetArMovementEnabled(bool enabled) {
    ForEachArObject([enabled](ARObject& object) { object.SetMovementEnabled(enabled); });
}

void PlaySoundEffect(SFXType sound) {
    Service::Invoke<AudioService>([sound](AudioService& audio) { audio.Play(Audio::SoundEffect, sound); });
}

bool AllGranted(const std::vector<PermissionTypes>& permissions) {
    // Stops at the first permission that is not granted.
    return std::ranges::all_of(permissions, NativePermission::CheckPermission);
}

} // namespace Pelmar::Venturis
