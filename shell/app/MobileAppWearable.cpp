/*
 * Shows a connect screen for the wearable and ties playback to the connection.
 * `CreateTonvoConnect` builds the screen and subscribes to the device events, so it has to run
 * before `ShowTonvoConnect`, which works on the parts it found. A connection closes the screen
 * after a delay, and leads home if the app was still loading; a loss pauses sound and experience
 * and brings the screen back. While the device is searched for or connecting, a timeout runs that
 * ends in a popup.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Device.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/Log.h"
#include "engine/wearable/WearableConnectPanel.h"
#include "media/audio/AudioService.h"
#include "shell/app/MobileApp.h"

using namespace Vantel;
using namespace Pelmar::Services;

namespace Pelmar {
namespace {

// In seconds: how long the connect screen stays after a connection, and from then until the home screen comes.
constexpr float ConnectedHold = 1;
constexpr float HomeDelay = 1;

// The device's numbers differ from the enum's values: 2 is `Mirak`, whose enum value is 3, so a
// cast would not do. Unlisted numbers give `Unknown`.
TonvoDevice ModelOf(const WearableDevice& device) {
    switch (device.productType) {
        case 1: return TonvoDevice::Orvik;
        case 2: return TonvoDevice::Mirak;
        case 3: return TonvoDevice::Sendra;
        default: return TonvoDevice::Unknown;
    }
}

} // namespace

void MobileApp::CreateTonvoConnect() {
    _tonvoConnect = _tonvoConnectTemplate->Instantiate();
    _tonvoConnectGroup = _tonvoConnect->GetComponent<CanvasGroup>();
    _tonvoConnectPanel = _tonvoConnect->GetComponentInChildren<WearableConnectPanel>();

    WearableControl& control = WearableControl::Get();
    control.OnConnected.Add(this, &MobileApp::TonvoEvt_Connected);
    control.OnDisconnected.Add(this, &MobileApp::TonvoEvt_Disconnected);
    control.OnStatusChanged.Add(this, &MobileApp::TonvoEvt_ConnectionStatusChanged);
}

void MobileApp::DestroyTonvoConnect() {
    if (_tonvoConnect) _tonvoConnect->Destroy();
}

void MobileApp::ShowTonvoConnect(bool show) {
    if (show) SetIsTonvoNotFound(false);
    SetIsTonvoConnectVisible(show);
    _tonvoConnectGroup->SetInteractable(show);
    _tonvoConnectGroup->SetBlocksPointer(show);
    // If a wearable is connected already, the screen comes up without its connect panel.
    if (show && !IsTonvoConnected()) {
        _tonvoConnectPanel->Show();
    } else {
        _tonvoConnectPanel->Hide();
    }
}

bool MobileApp::UsesTonvoConnect() const {
    return !Device::IsEditor() || _tonvoConnectInEditor;
}

void MobileApp::AccessApp() {
    // Home is not requested on this path; `LeavingTonvoConnect` does that after a connection.
    if (UsesTonvoConnect()) return ShowTonvoConnect(true);
    SetNextState(MobileAppState::Home, TransitionStyle::FadeUnder);
}

void MobileApp::TonvoEvt_Connected(const WearableDevice& device) {
    Log::Warning("Tonvo Connected");
    SetTonvoDevice(ModelOf(device));
    _leavingTonvoConnect.Stop();
    // Whether to go home is settled at the moment of connection. From `Load`, home is requested
    // after 1 + 1 = 2 seconds; from elsewhere only the connect screen closes.
    _leavingTonvoConnect = StartRoutine(LeavingTonvoConnect(_state == MobileAppState::Load));

    Service::Get<AudioService>()->ResumeAll();
    // Whatever covers the experience resumes it on closing.
    if (!IsExperienceCovered()) ResumeExperience(false);
}

Routine MobileApp::LeavingTonvoConnect(bool toHome) {
    co_await Seconds{ConnectedHold};
    ShowTonvoConnect(false);
    if (!toHome) co_return;
    co_await Seconds{HomeDelay};
    SetNextState(MobileAppState::Home, TransitionStyle::FadeLeft);
}

void MobileApp::TonvoEvt_Disconnected(const WearableDevice& /*device*/) {
    if (!IsTonvoConnected()) return;
    // A pending leave would hide the screen shown below: connected at 0 s and lost at 0.5 s, it
    // would still close at 1 s.
    _leavingTonvoConnect.Stop();
    Service::Get<AudioService>()->PauseAll();
    PauseExperience(false);
    Log::Warning("Tonvo Disconnected");
    SetTonvoDevice(TonvoDevice::Unknown);
    ShowTonvoConnect(true);
}

void MobileApp::TonvoEvt_ConnectionStatusChanged(WearableStatus status,
                                                 const std::optional<WearableDevice>& /*device*/) {
    using enum WearableStatus;
    Log::Info("[Tonvo Connection Status] {}", EnumName(status));
    if (status == Disconnected || status == Connected) return CancelTonvoTimeout();
    // Statuses other than these four leave a running timeout as it is.
    if ((status != Searching && status != Connecting) || !UsesTonvoConnect()) return;

    // A further report starts the wait anew, so the timeout counts from the latest one.
    CancelTonvoTimeout();
    if (!_tonvoConnectQueue) _tonvoConnectQueue = MakeShared<Utils::JobQueue>();
    _tonvoConnectQueue->AddJobs(Seconds{_tonvoConnectTimeout}, WhileAlive([this] { HandleTonvoTimeout(); }));
    _tonvoConnectQueue->RunJobs();
}

void MobileApp::CancelTonvoTimeout() {
    // The queue is made on first need, so a status may arrive before there is one.
    if (!_tonvoConnectQueue) return;
    _tonvoConnectQueue->Stop();
    _tonvoConnectQueue->Clear();
}

void MobileApp::HandleTonvoTimeout() {
    WearableControl::Get().StopSearch();
    ShowTonvoConnect(false);
    SetIsTonvoNotFound(true);
    ShowPopup(true, PopupContent::TonvoConnectionFailed);
}

} // namespace Pelmar
