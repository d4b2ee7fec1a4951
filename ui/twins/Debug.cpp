/*
 * Supplies this copy's answers to two hooks of the shared debug classes: when to open, and how to
 * empty the bundle cache.
 */
#include "ui/twins/Debug.h"

#include "content/twins/AssetBundleService.h"
#include "core/twins/Service.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

namespace Pelmar::Venturis {

VANTEL_TYPE(DebugService);
VANTEL_TYPE(DebugController);

bool DebugService::DetectOpenGesture() {
    // More fingers than needed count as well.
    return std::ssize(Vantel::Input::Touches()) >= DebugTouchCount;
}

void DebugController::ClearBundleCache() {
    // Does nothing while no bundle service is registered.
    if (Service::Has<AssetBundleService>()) AssetBundleService::ClearCache();
}

} // namespace Pelmar::Venturis
