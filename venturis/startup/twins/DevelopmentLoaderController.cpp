/*
 * Each enabling starts a routine that logs the bundle mode, downloads if bundles are not
 * simulated, and then hands over.
 */
#include "venturis/startup/twins/DevelopmentLoaderController.h"

#include "content/twins/AssetBundleService.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "venturis/flow/ValueText.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void DevelopmentLoaderController::Describe(Type<DevelopmentLoaderController>& type) {
    type.Base<BundledStart>();
}

Routine DevelopmentLoaderController::LoadDependencies() {
    Log::Info("SIMULATING BUNDLES: {}", ValueText::Of(AssetBundleService::SimulateBundles));
    if (!AssetBundleService::SimulateBundles) {
        // Waiting inside the branch lets a simulated run go ahead offline.
        co_await Until{Device::IsOnline};
        co_await LoadingFiles();
    }
    // Both modes end here, after LoadingFiles completes if it ran.
    co_await HandingOver();
}

VANTEL_TYPE(DevelopmentLoaderController);

} // namespace Pelmar::Venturis
