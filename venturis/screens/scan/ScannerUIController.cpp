/*
 * Runs image tracking while the scan screen is open and turns the first find of a visit into one
 * success. Cleanup switches tracking off and clears the flags, so that the next visit can succeed
 * again. The wish for a scan line is kept in a flag, which OnLateStep copies to the animator that
 * Setup has fetched.
 */
#include "venturis/screens/scan/ScannerUIController.h"

#include "core/twins/DataService.h"
#include "engine/reflect/Type.h"
#include "media/twins/TrakvaneService.h"
#include "venturis/droids/DroidModel.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

void UnlockDroids() {
    const Handle<DataService> data = ExpectService<DataService>();
    // Without the data service nothing is upgraded, yet the scan still counts as a success.
    if (!data) return;
    data->LoadAll<DroidModel>([](const auto& droids) {
        if (droids.Failed() || droids.Obj().empty()) {
            throw std::runtime_error("Unable to unlock droids, load failed: " + droids.Error().ErrorMsg());
        }
        for (const Shared<DroidModel>& droid : droids.Obj()) droid->Upgrade(DroidModel::DroidStatus::Locked);
    });
}

} // namespace

void ScannerUIController::Describe(Type<ScannerUIController>& type) {
    type.Event("onScanSuccess", &ScannerUIController::onScanSuccess);
    type.Field("_successSfx", &ScannerUIController::_successSfx);
    type.Operation("SetScanLineVisible", &ScannerUIController::SetScanLineVisible);
    type.Operation("OnTrackingFound", &ScannerUIController::OnTrackingFound);
}

void ScannerUIController::Setup() {
    _anim = GetComponent<Animator>();
    Service::Invoke<TrakvaneService>([](TrakvaneService& tracking) {
        tracking.SetImageTrackingEnabled(true);
        tracking.ActivateDataSets();
    });
}

void ScannerUIController::Cleanup() {
    Service::Invoke<TrakvaneService>([](TrakvaneService& tracking) {
        tracking.SetImageTrackingEnabled(false);
        tracking.DeactivateDataSets();
    });
    _scanLineVisible = false;
    _scannedSuccess = false;
}

void ScannerUIController::OnTrackingFound() {
    // The order matters: a find while the screen is inactive returns before the flag is touched,
    // so it does not use up the visit. Otherwise the exchange sets the flag and yields its old
    // value, which is false just once.
    if (!IsActiveAndEnabled() || std::exchange(_scannedSuccess, true)) return;
    UnlockDroids();
    PlaySoundEffect(_successSfx);
    onScanSuccess.Raise();
}

VANTEL_TYPE(ScannerUIController);
VANTEL_TYPE(ScanSuccessUIController);

} // namespace Pelmar::Venturis
