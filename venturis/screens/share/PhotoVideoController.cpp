/*
 * Turns presses of the capture button into photos or recordings, depending on the mode held in the
 * animator. Setup fetches the animator before it writes the starting state there. Requests go to
 * the photo and video services, whose callbacks raise the matching events. Whether a recording
 * runs is always asked of the video service; the "Recording" parameter only mirrors it for
 * display.
 */
#include "venturis/screens/share/PhotoVideoController.h"

#include <fmt/core.h>

#include "engine/animation/StateGraph.h"
#include "engine/math/Math.h"
#include "engine/reflect/Type.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void PhotoVideoController::Describe(Type<PhotoVideoController>& type) {
    type.Event("_videoTaken", &PhotoVideoController::_videoTaken);
    type.Event("_photoTaken", &PhotoVideoController::_photoTaken);
    type.Event("_photoFailed", &PhotoVideoController::_photoFailed);
    type.Event("_videoFailed", &PhotoVideoController::_videoFailed);
    type.Field("_videoFillImage", &PhotoVideoController::_videoFillImage);
    type.Field("_videoTimeText", &PhotoVideoController::_videoTimeText);
    type.Field("_startShown", &PhotoVideoController::_startShown);
    type.Field("_startMode", &PhotoVideoController::_startMode);
    type.Field("_stopRecordOnSwitch", &PhotoVideoController::_stopRecordOnSwitch);
    type.Field("_holdForVideo", &PhotoVideoController::_holdForVideo);
    type.Operation("SetShow", &PhotoVideoController::SetShow);
    type.Operation("ToggleMode", &PhotoVideoController::ToggleMode);
    type.Operation("SwitchToPhoto", &PhotoVideoController::SwitchToPhoto);
    type.Operation("SwitchToVideo", &PhotoVideoController::SwitchToVideo);
    type.Operation("StartTakeOrToggleMedia", &PhotoVideoController::StartTakeOrToggleMedia);
    type.Operation("StopTakeOrToggleMedia", &PhotoVideoController::StopTakeOrToggleMedia);
    type.Operation("TakePhoto", &PhotoVideoController::TakePhoto);
    type.Operation("StartVideoRecord", &PhotoVideoController::StartVideoRecord);
    type.Operation("StopVideoRecord", &PhotoVideoController::StopVideoRecord);
}

void PhotoVideoController::Setup() {
    _anim = GetComponent<Animator>();
    _videoService = ExpectService<IVideoService>();
    _photoService = ExpectService<IPhotoService>();
    SetShow(_startShown);
    SetMode(_startMode);
    SetRecording(false);
}

void PhotoVideoController::Cleanup() {
    StopVideoRecord();
    // The result callback that otherwise resets the time and the flag is dropped once the visit
    // ends, so both are reset here.
    SetVideoTime(0);
    SetRecording(false);
}

bool PhotoVideoController::InPhotoMode() const {
    const PhotoVideoMode mode = Mode();
    // The enum starts at 1, so a parameter still at 0 is neither mode and leads to the throw.
    if (mode == PhotoVideoMode::Photo || mode == PhotoVideoMode::Video) return mode == PhotoVideoMode::Photo;
    throw std::out_of_range("No such capture mode: " + EnumName(mode));
}

void PhotoVideoController::ToggleMode() {
    if (InPhotoMode()) return SwitchToVideo();
    SwitchToPhoto();
}

void PhotoVideoController::SwitchToPhoto() {
    if (_stopRecordOnSwitch) StopVideoRecord();
    SetMode(PhotoVideoMode::Photo);
}

void PhotoVideoController::StartTakeOrToggleMedia() {
    if (InPhotoMode()) return TakePhoto();
    // When holding, a press starts the recording and the release ends it. Otherwise the first
    // press finds none running and starts one, and the second falls through to the stop.
    if (_holdForVideo || !IsRecording()) return StartVideoRecord();
    StopVideoRecord();
}

void PhotoVideoController::StopTakeOrToggleMedia() {
    if (InPhotoMode()) return TakePhoto();
    if (_holdForVideo) StopVideoRecord();
}

void PhotoVideoController::TakePhoto() {
    // Without the service neither event is raised.
    if (!_photoService) return;
    const auto onResult = [this](const auto& photo) { (photo->Success() ? _photoTaken : _photoFailed).Raise(); };
    _photoService->TakePhoto(DuringVisit(onResult), PhotoExtension::Jpeg);
}

void PhotoVideoController::StartVideoRecord() {
    if (!_videoService || IsRecording()) return;
    const auto onResult = [this](const auto& video) {
        // Reset before the events are raised, so that listeners find the bar at rest.
        SetVideoTime(0);
        SetRecording(false);
        if (video.Success()) return _videoTaken.Raise();
        if (video.Error().ErrorType != ErrorType::Canceled) _videoFailed.Raise();
    };
    _videoService->StartRecord(DuringVisit(onResult), DuringVisit([this](float seconds) { SetVideoTime(seconds); }));
    // Asks the service instead of assuming true, so that a recording that did not start, or has
    // already ended, is not shown as running.
    SetRecording(IsRecording());
}

void PhotoVideoController::StopVideoRecord() {
    // Only requests the stop; the time, the flag and the events follow in the callback given to
    // StartRecord.
    if (IsRecording()) _videoService->StopRecord();
}

void PhotoVideoController::SetVideoTime(float seconds) {
    // Zero is handled apart so that Cleanup can empty the fill even when there is no video service
    // to give a maximum.
    if (_videoFillImage) _videoFillImage->SetFill(seconds == 0 ? 0 : seconds / _videoService->MaxRecordLength());
    if (!_videoTimeText || !_videoService) return;
    const auto clock = [](float time) {
        // At 67.9 of 90 seconds the text is "1:07 / 1:30": the fraction is dropped, 67 / 60 gives
        // 1, and the remaining 7 is padded to two digits. A negative time shows as 0:00.
        const int whole = std::max(0, FloorToInt(time));
        return fmt::format("{}:{:02}", whole / 60, whole % 60);
    };
    _videoTimeText->SetText(fmt::format("{} / {}", clock(seconds), clock(_videoService->MaxRecordLength())));
}

void PhotoVideoController::SetRecording(bool recording) {
    if (_anim && _anim->Graph() && _anim->Graph()->FindParameter("Recording")) _anim->SetBool("Recording", recording);
}

VANTEL_TYPE(PhotoVideoController);

} // namespace Pelmar::Venturis
