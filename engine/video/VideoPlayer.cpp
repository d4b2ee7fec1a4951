/*
 * Fetches a video, opens it on a worker and then plays it by advancing `_time` in each late step.
 * `Play` starts the routine `Preparing`, which sets `_reader`; until then the other methods treat
 * the player as unprepared. Sound runs through an `AudioSource` on the same object, which
 * `SetTime` brings to the same position as the pictures.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Storage.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/Type.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/OnWorker.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Strings.h"
#include "engine/video/VideoCodec.h"

namespace Vantel {
namespace {

constexpr int FetchTimeout = 60;

struct OpenedVideo {
    Shared<VideoReader> reader;
    Shared<AudioClip> sound;
};

std::string ToUrl(const std::string& location) {
    if (Strings::Contains(location, "://")) return location;
    return location.starts_with('/') ? "file://" + location : Storage::StreamingFolder() + '/' + location;
}

AsyncResult<OpenedVideo> Open(const WebRequest& request) {
    // The lambda takes the body and the error with it, so the worker does not use the request
    // itself.
    return OnWorker(
        [codec = Engine::Backend<VideoCodec>(), file = request.Body(), failure = request.Error()]() mutable {
            if (!failure.empty() || !codec) throw std::runtime_error(codec ? failure : "This device cannot play video");
            const std::shared_ptr<VideoReader> reader = codec->Open(std::move(file));
            return OpenedVideo{reader, MakeShared<AudioClip>("Video", reader->Sound())};
        });
}

} // namespace

VANTEL_TYPE(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("url", &VideoPlayer::_url);
    type.Field("loop", &VideoPlayer::_loop);
    type.Event("OnPrepared", &VideoPlayer::OnPrepared);
    type.Event("OnEnded", &VideoPlayer::OnEnded);
    type.Operation("Play", &VideoPlayer::Play);
    type.Operation("Stop", &VideoPlayer::Stop);
    type.Operation("SetPaused", &VideoPlayer::SetPaused);
}

void VideoPlayer::Play() {
    // Ends a fetch still under way, which could otherwise install its reader over the new one.
    Stop();
    _preparing = StartRoutine(Preparing());
}

void VideoPlayer::Stop() {
    _preparing.Stop();
    _reader = nullptr;
    _picture = nullptr;
    _time = 0;
    _paused = false;
    if (_sound) _sound->SetClip({});
}

Routine VideoPlayer::Preparing() {
    const Shared<WebRequest> request = WebRequest::Get(ToUrl(_url));
    request->SetTimeout(FetchTimeout);
    co_await request->Send();

    const AsyncResult<OpenedVideo> opening = Open(*request);
    const OpenedVideo opened = co_await opening;
    // A failed opening yields an empty `OpenedVideo`, and its reason is in `opening`.
    if (!opened.reader) {
        Log::Error("The video [{}] cannot be played: {}", _url, opening.Error());
        co_return OnEnded.Raise();
    }

    _reader = opened.reader;
    // Added once and kept by `Stop`, which takes away only the clip.
    if (!_sound) _sound = Object().AddComponent<AudioSource>();
    _sound->SetClip(opened.sound);
    // Also starts the sound, and applies a pause that was requested during the fetch.
    SetTime(0);
    OnPrepared.Raise();
}

void VideoPlayer::SetPaused(bool paused) {
    _paused = paused;
    if (_sound) paused ? _sound->Pause() : _sound->Resume();
}

Vec2 VideoPlayer::Size() const {
    return _reader ? Vec2{_reader->Width(), _reader->Height()} : Vec2{};
}

float VideoPlayer::Length() const {
    return _reader ? static_cast<float>(_reader->Seconds()) : 0;
}

void VideoPlayer::SetTime(float seconds) {
    if (!_reader) return;
    // Seeking to 90 in a video of 60 seconds lands on 60, where the next late step ends or loops
    // it.
    _time = Clamp(seconds, 0.0f, Length());
    _sound->Stop();
    _sound->SetTime(Time());
    _sound->Play();
    // `Play` has just started the sound, so a paused player has to pause it again.
    SetPaused(_paused);
}

void VideoPlayer::OnLateStep() {
    if (!_reader) return;
    if (!_paused) _time += Clock::UnscaledFrameTime();
    if (_time >= Length() && !_loop) {
        // Comes before the event, so that a handler may call `Play` without having it undone here.
        Stop();
        return OnEnded.Raise();
    }
    if (_time >= Length()) SetTime(0);
    if (_target && RenderSystem::Get().WillDraw()) ShowPicture();
}

void VideoPlayer::ShowPicture() {
    std::optional<Pixmap> picture = _reader->PictureAt(_time);
    // No new picture is due, so the target keeps what it shows.
    if (!picture) return;
    if (!_picture) _picture = MakeShared<Texture>();
    _picture->SetPixels(std::move(*picture));
    const Painter::Scope restore;
    Painter::Get().Blit(_picture, _target);
}

} // namespace Vantel
