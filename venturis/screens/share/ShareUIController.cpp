/*
 * Takes the latest capture from the photo or video service and previews, saves or shares it. The
 * save and share operations first go through ResultPath, which turns a missing service or result
 * into an empty path, and then nothing further happens. Saving passes permission and space checks
 * before the native call, while sharing goes straight to it. Setup freezes the AR object and
 * Cleanup frees it again.
 */
#include "venturis/screens/share/ShareUIController.h"

#include "bridge/NativeIntegration.h"
#include "content/twins/LocalizationService.h"
#include "core/twins/FileService.h"
#include "engine/reflect/Type.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {
namespace {

/// The plug-in takes 32 bits, so a larger file asks for as much as those can say.
bool HasSpaceFor(std::int64_t bytes) {
    // A file of 3,000,000,000 bytes asks for 2,147,483,647; a plain cast would wrap it to a
    // negative number.
    return NativeShare::IsSpaceAvailable(static_cast<int>(std::min<std::int64_t>(bytes, INT32_MAX)));
}

} // namespace

void ShareUIController::ShareSetting::Describe(Type<ShareSetting>& type) {
    type.Field("Localize", &ShareSetting::Localize);
    type.Field("Subject", &ShareSetting::Subject);
    type.Field("Body", &ShareSetting::Body);
}

void ShareUIController::Describe(Type<ShareUIController>& type) {
    type.Event("_onSaved", &ShareUIController::_onSaved);
    type.Event("_onNoSpace", &ShareUIController::_onNoSpace);
    type.Event("_requirePermissions", &ShareUIController::_requirePermissions);
    type.Field("_mediaType", &ShareUIController::_mediaType);
    type.Field("_container", &ShareUIController::_container);
    type.Field("_savePermissions", &ShareUIController::_savePermissions);
    type.Field("_shareSetting", &ShareUIController::_shareSetting);
    type.Field("_notification", &ShareUIController::_notification);
    type.Field("_ageGateUI", &ShareUIController::_ageGateUI);
    type.Operation("SavePhoto", &ShareUIController::SavePhoto);
    type.Operation("SaveVideo", &ShareUIController::SaveVideo);
    type.Operation("SharePhoto", &ShareUIController::SharePhoto);
    type.Operation("ShareVideo", &ShareUIController::ShareVideo);
    type.Operation("DisplaySuccess", &ShareUIController::DisplaySuccess);
    type.Operation("DisplayFailure", &ShareUIController::DisplayFailure);
}

void ShareUIController::Setup() {
    // Both services must be fetched before ResultPath is called, since it reads these fields.
    // Either may be empty.
    _videoService = Service::Get<IVideoService>();
    _photoService = Service::Get<IPhotoService>();
    if (const auto path = ResultPath(_mediaType)) {
        _mediaType == MediaType::Video ? PreviewVideo(*path) : PreviewPhoto(*path);
    }
    for (const auto& element : _ageGateUI) element->Object().SetActive(!VantelWrapper::NativeIntegration::AgeGate());
    SetArMovementEnabled(false);
}

void ShareUIController::Cleanup() {
    // Comes first, so that the preview is gone before the services are let go.
    ClearPreview();
    _videoService = nullptr;
    _photoService = nullptr;
    SetArMovementEnabled(true);
}

std::optional<std::string> ShareUIController::ResultPath(MediaType type) const {
    if (type == MediaType::Video && _videoService && _videoService->Result()) return _videoService->Result()->Path();
    if (type == MediaType::Image && _photoService && _photoService->Result()) return _photoService->Result()->Path();
    Log::Error("Unable to find a Result in our VideoService or PhotoService.");
    return std::nullopt;
}

void ShareUIController::SaveResult(MediaType type) {
    if (const auto path = ResultPath(type)) Save(*path, type);
}

void ShareUIController::ShareResult(MediaType type) {
    if (const auto path = ResultPath(type)) Share(*path, type);
}

bool ShareUIController::CheckPermissions() const {
    return AllGranted(_savePermissions);
}

void ShareUIController::Save(const std::string& path, MediaType type) {
    // Permissions are tested first, so without them the file is not even measured.
    if (!CheckPermissions()) return _requirePermissions.Raise();
    const auto size = FileService::GetFileSize(path);
    // A failed size query ends the test early, so the size is read only when there is one.
    if (size.Failed() || !HasSpaceFor(size.Obj())) return _onNoSpace.Raise();
    // The outcome is reported only while this visit lasts. A refusal shows the failure notice
    // directly, whereas a success only raises the event and leaves DisplaySuccess to whoever is
    // bound to it.
    NativeShare::SaveMedia(path, type,
                           DuringVisit([this](bool saved) { saved ? _onSaved.Raise() : DisplayFailure(); }));
}

void ShareUIController::Share(const std::string& path, MediaType type) {
    // The table stays null when localizing is off or the service is not found, and the subject and
    // body are then passed on as they were set.
    const auto table = _shareSetting.Localize ? ExpectService<LocalizationService>() : nullptr;
    const auto text = [&](const std::string& setting) { return table ? table->Get(setting) : setting; };
    NativeShare::ShareMedia(path, type, text(_shareSetting.Subject), text(_shareSetting.Body));
}

VANTEL_TYPE(ShareUIController);

} // namespace Pelmar::Venturis
