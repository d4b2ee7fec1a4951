#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "media/twins/Capture.h"
#include "venturis/screens/UIController.h"

namespace Pelmar::Venturis {

/// The capture bar. Its mode and visibility live in its state machine, and start afresh on each visit; so does the
/// optional "Recording", which holds while a video is being recorded. Closing it stops a recording, and drops the
/// result of whatever was under way.
class PhotoVideoController final : public UIController {
public:
    enum class PhotoVideoMode { Photo = 1, Video };

    static void Describe(Vantel::Type<PhotoVideoController>& type);

    PhotoVideoMode Mode() const { return static_cast<PhotoVideoMode>(_anim->GetInt("PhotoVideoMode")); }
    void SetMode(PhotoVideoMode mode) { _anim->SetInt("PhotoVideoMode", static_cast<int>(mode)); }
    bool Show() const { return _anim->GetBool("Show"); }
    void SetShow(bool show) { _anim->SetBool("Show", show); }

    void ToggleMode();
    void SwitchToPhoto();
    void SwitchToVideo() { SetMode(PhotoVideoMode::Video); }

    /// For the press and the release of the capture button. Each takes a photo, so bind only one where photos are
    /// taken.
    void StartTakeOrToggleMedia();
    void StopTakeOrToggleMedia();

    void TakePhoto();
    void StartVideoRecord();
    void StopVideoRecord();

private:
    void Setup() override;
    void OnVisible() override {}
    void Cleanup() override;

    /// Throws when the state machine holds neither mode.
    bool InPhotoMode() const;
    bool IsRecording() const { return _videoService && _videoService->IsRecording(); }
    void SetVideoTime(float seconds);
    /// Into the bool "Recording" of the bar's state machine, where it declares one, so that the bar can show a stop.
    void SetRecording(bool recording);

    Vantel::Event<> _videoTaken;
    Vantel::Event<> _photoTaken;
    Vantel::Event<> _photoFailed;
    /// A recording that could not be kept; one cut too short is no failure.
    Vantel::Event<> _videoFailed;
    /// Optional. Its fill is the recorded share of the longest possible video.
    Vantel::Handle<Vantel::Image> _videoFillImage;
    /// Optional. Shows the recorded time and the longest possible, as "0:07 / 0:15".
    Vantel::Handle<Vantel::Text> _videoTimeText;
    bool _startShown = false;
    PhotoVideoMode _startMode = PhotoVideoMode::Photo;
    bool _stopRecordOnSwitch = true;
    /// Otherwise one press starts a recording and the next stops it.
    bool _holdForVideo = true;

    Vantel::Handle<Vantel::Animator> _anim;
    Vantel::Handle<IVideoService> _videoService;
    Vantel::Handle<IPhotoService> _photoService;
};

} // namespace Pelmar::Venturis
