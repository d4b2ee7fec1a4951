/*
 * Gates the wearable search and the 6DoF start behind a system permission. The action is parked in
 * `_permissionSuccessQueue` while a popup leads the user to the request or to the settings.
 * Replies arrive on another thread, cross over in `_threadSafeQueue`, and then run or drop the
 * parked action.
 */
#include "core/jobs/ConcurrentQueue.h"
#include "core/native/NativeSystem.h"
#include "shell/app/MobileApp.h"

using namespace Vantel;
using namespace Pelmar::Native;

namespace Pelmar {
namespace {

/// Carries the replies from Java's thread to the main one. It is the process's, since a reply may outlive the hub.
Utils::ConcurrentQueue<std::function<void()>> _threadSafeQueue;

} // namespace

void MobileApp::ButtonEvt_Popup_Tonvo_Connect() {
    ShowPopup(false);
    if (NativePermission::CheckPermission(PermissionTypes::FineLocation)) return AccessApp();

    ContinueOnceGranted(&MobileApp::AccessApp);
    // The wait lets the first popup fade out before its content is replaced.
    CallAfter(OverlayFadeTime, [this] {
        ShowPopup(true, AskedForLocationPermission() ? PopupContent::LocationDisabled : PopupContent::LocationRequest);
    });
}

void MobileApp::ButtonEvt_Preview_6DoF_Start() {
    if (NativePermission::CheckPermission(PermissionTypes::Camera)) return Start6DoF();

    ContinueOnceGranted(&MobileApp::Start6DoF);
    ShowPopup(true, AskedForCameraPermission() ? PopupContent::CameraDisabled : PopupContent::CameraRequest);
}

void MobileApp::ContinueOnceGranted(void (MobileApp::*continuation)()) {
    // Clearing first keeps repeated taps from parking the same action twice, and drops one parked
    // for the other permission.
    _permissionSuccessQueue->Clear();
    _permissionSuccessQueue->AddJobs(WhileAlive([this, continuation] { (this->*continuation)(); }));
}

void MobileApp::RequestPermission(PermissionTypes type) {
    ShowPopup(false);
    NativePermission::RequestPermission(type, [app = Handle{this}](PermissionTypes asked, PermissionStatus status) {
        _threadSafeQueue.Enqueue([=] {
            // The handle is tested when the reply runs, since the hub may be gone by then.
            if (app) app->PermissionEvt_RequestCallback(asked, status);
        });
    });
}

// Drains the queue until it is empty, on the thread that calls it.
void MobileApp::RunPermissionReplies() {
    while (const auto reply = _threadSafeQueue.TryDequeue()) (*reply)();
}

void MobileApp::PermissionEvt_RequestCallback(PermissionTypes type, PermissionStatus status) {
    const bool granted = status == PermissionStatus::Granted;
    if (type == PermissionTypes::FineLocation) {
        // Set whatever the answer, so that the next attempt without the permission shows the
        // disabled popup instead of the request.
        SetAskedForLocationPermission(true);
        if (!granted) ShowPopup(true, PopupContent::LocationDisabled);
    } else if (type == PermissionTypes::Camera) {
        SetAskedForCameraPermission(true);
        if (!granted) ShowPopup(true, PopupContent::CameraDisabled);
    }

    if (granted) {
        _permissionSuccessQueue->RunJobs();
    } else {
        // A refused action must not run on a later grant.
        _permissionSuccessQueue->Clear();
    }
}

void MobileApp::ButtonEvt_Popup_Settings() {
    // The location popup stays up because `PollDisabledPermission` acts only while its popup is
    // showing.
    if (PopupContent() != PopupContent::LocationDisabled) ShowPopup(false);
    NativeSystem::OpenApplicationSettings();
}

/// Notices a permission that the user gave in the system's settings.
void MobileApp::PollDisabledPermission(PermissionTypes type, Pelmar::PopupContent popup,
                                       void (MobileApp::*continuation)()) {
    if (!IsPopupEnabled() || PopupContent() != popup || !NativePermission::CheckPermission(type)) return;
    ShowPopup(false);
    (this->*continuation)();
}

} // namespace Pelmar
