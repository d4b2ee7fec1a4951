/*
 * Downloads the bundles unless they are simulated, then hands over; progress reports and the final
 * step both reach the bar through FillBar.
 */
#include "venturis/startup/DevelopmentLoaderController.h"

#include "content/bundles/AssetBundleService.h"
#include "engine/device/Device.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

void DevelopmentLoaderController::Describe(Type<DevelopmentLoaderController>& type) {
    type.Base<BundledStart>();
    type.Field("_progress", &DevelopmentLoaderController::_progress);
}

void DevelopmentLoaderController::UpdateProgress(int elementIdx, float progress) {
    // The count is the divisor, so zero files leave the bar alone. With 4 files, index 1 at 0.5
    // gives 1.5 / 4 = 0.375.
    if (FileCount() > 0) FillBar((static_cast<float>(elementIdx) + progress) / static_cast<float>(FileCount()));
}

Routine DevelopmentLoaderController::LoadDependencies() {
    if (!Pelmar::Services::AssetBundleService::SimulateBundles) co_await LoadingFiles();
    // Simulated bundles skip the download, so this fills the bar in either case before handing
    // over.
    FillBar(1);
    co_await HandingOver();
}

Routine DevelopmentLoaderController::BeforeDownload() {
    co_await Until{Device::IsOnline};
}

void DevelopmentLoaderController::OnDownloadFailed(const Pelmar::Error& error) {
    error.Log();
}

void DevelopmentLoaderController::FillBar(float share) {
    if (!_progress) return;
    // Only x moves; y is written back unchanged.
    _progress->SetAnchorMax({std::clamp(share, 0.0f, 1.0f), _progress->AnchorMax().y});
}

VANTEL_TYPE(DevelopmentLoaderController);
