/*
 * Runs a small recording screen on top of whichever video service is present. Select and Back make
 * and destroy the set-up, and Sync shows the controls that go with it. StartRecording asks for a
 * permission, whose reply queues the real start for OnStep; the service then reports to
 * OnTimeProgress and OnVideoResult. The path kept from the last successful result is what the
 * preview and the saving work from.
 */
#include "media/capture/VideoServiceExample.h"

#include <fmt/core.h>

#include "core/json/JsonWriter.h"
#include "core/native/NativePermission.h"
#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"
#include "engine/video/MoviePlayer.h"

using namespace Vantel;
using namespace Pelmar::Native;
using namespace Pelmar::Services;
using Pelmar::Common::GeneralNumber;

VANTEL_TYPE(VideoServiceExample);

void VideoServiceExample::Describe(Type<VideoServiceExample>& type) {
    type.Field("_actions", &VideoServiceExample::_actions);
    type.Field("_back", &VideoServiceExample::_back);
    type.Field("_implementations", &VideoServiceExample::_implementations);
    type.Field("_selection", &VideoServiceExample::_selection);
    type.Field("_saveButton", &VideoServiceExample::_saveButton);
    type.Field("_showButton", &VideoServiceExample::_showButton);
    type.Field("_statusText", &VideoServiceExample::_statusText);
    type.Operation("Select", &VideoServiceExample::Select);
    type.Operation("Back", &VideoServiceExample::Back);
    type.Operation("ToggleRecording", &VideoServiceExample::ToggleRecording);
    type.Operation("ShowLastPreview", &VideoServiceExample::ShowLastPreview);
    type.Operation("SaveLastRecorded", &VideoServiceExample::SaveLastRecorded);
}

Handle<IVideoService> VideoServiceExample::Current() {
    // Looked up anew at each call, so a change of set-up is noticed at once. The handle can be
    // empty.
    return Service::Get<IVideoService>();
}

void VideoServiceExample::OnStep() {
    // The queue is static, so one instance may run what another has queued. WhileAlive ties each
    // action to the instance that made it.
    for (const auto& action : _executionQueue.Messages()) action();
}

void VideoServiceExample::Select(const std::string& implementation) {
    const auto named = [&](const Shared<Template>& each) { return each->Name() == implementation; };
    const auto found = std::find_if(_implementations.begin(), _implementations.end(), named);
    // With equal names the first template wins. An unknown name leaves the present set-up as it
    // is.
    if (found != _implementations.end()) _active = (*found)->Instantiate();
    Sync();
}

void VideoServiceExample::Back() {
    // The member is emptied before Sync reads it, and a second call, such as the one from
    // OnDestroy, finds nothing left to destroy.
    if (_active) std::exchange(_active, {})->Destroy();
    Sync();
}

void VideoServiceExample::Sync() {
    const bool chosen = static_cast<bool>(_active);
    _back->SetActive(!chosen);
    _selection->SetActive(!chosen);
    _actions->SetActive(chosen);
}

void VideoServiceExample::ShowButtons(bool shown) {
    _saveButton->SetActive(shown);
    _showButton->SetActive(shown);
}

void VideoServiceExample::ToggleRecording() {
    // Without a service this goes to StartRecording, which then returns at once.
    Current() && Current()->IsRecording() ? StopRecording() : StartRecording();
}

void VideoServiceExample::StartRecording() {
    if (!Current() || !Current()->Active()) return;
    // Hidden until OnVideoResult reports a success, so after a failed recording they stay hidden.
    ShowButtons(false);
    const auto start = WhileAlive([this] {
        // Tested again, because the service may have gone while the permission was being asked
        // for.
        if (!Current()) return;
        Current()->StartRecord(WhileAlive(std::bind_front(&VideoServiceExample::OnVideoResult, this)),
                               WhileAlive(std::bind_front(&VideoServiceExample::OnTimeProgress, this)));
        _statusText->SetText("Recording [0s]");
    });
    // The reply holds the guarded action and not the instance itself, which may be gone by then.
    NativePermission::RequestPermission(PermissionTypes::Microphone,
                                        [start](auto, auto) { _executionQueue.Enqueue(start); });
}

void VideoServiceExample::StopRecording() {
    Current()->StopRecord();
}

void VideoServiceExample::OnTimeProgress(float seconds) {
    _statusText->SetText(fmt::format("Recording [{}s]", GeneralNumber(seconds)));
}

void VideoServiceExample::OnVideoResult(const Pelmar::Utils::Operation<Shared<IVideoResult>>& result) {
    // A failure keeps the path of the earlier video.
    if (result.Failed()) return;
    _videoPath = result.Obj()->Path();
    _statusText->SetText(fmt::format("Recording Complete [{}s]", GeneralNumber(result.Obj()->Length())));
    ShowButtons(true);
}

void VideoServiceExample::ShowLastPreview() {
    if (!_videoPath.empty()) MoviePlayer::Play("file://" + _videoPath, Color::Clear, MovieControls::Full);
}

void VideoServiceExample::SaveLastRecorded() {
    if (_videoPath.empty()) return;
    const auto save = WhileAlive([this](PermissionStatus status) {
        if (status != PermissionStatus::Granted) return _statusText->SetText("Invalid permissions for recording");
        NativeShare::SaveMedia(_videoPath, MediaType::Video, [this](bool saved) {
            _statusText->SetText(saved ? "Saved recording to photos" : "The recording could not be saved");
        });
    });
    // Binding the status turns the action into one without arguments, which is the kind that the
    // queue holds.
    NativePermission::RequestPermission(PermissionTypes::Storage, [save](auto, PermissionStatus status) {
        _executionQueue.Enqueue(std::bind_front(save, status));
    });
}
