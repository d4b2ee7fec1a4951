/*
 * Switches AR tracking off and stops audio when disabled, testing each service separately so that
 * a missing one does not block the other.
 */
#include "venturis/startup/ContentController.h"

#include "engine/reflect/Type.h"
#include "media/twins/AudioService.h"
#include "media/twins/TrakvaneService.h"

namespace Pelmar::Venturis {

void ContentController::Cleanup() {
    if (const auto tracking = Service::Get<TrakvaneService>()) tracking->SetArEnabled(false);
    if (const auto audio = Service::Get<AudioService>()) audio->StopAll();
}

VANTEL_TYPE(ContentController);

} // namespace Pelmar::Venturis
