/*
 * Turns drawn frames and sound into jobs for an `EncodingQueue`. The `Driver` raises its event in
 * the draw phase, and `TakeFrame` then adds the microphone's samples and, when one is due, a
 * picture. The listener's sound arrives separately through `OnMix`. Pictures and the leading
 * silence are both timed from `_start`, which keeps them aligned.
 */
#include "engine/video/Recorder.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/Microphone.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/video/EncodingQueue.h"

namespace Vantel {
namespace {

/// Jobs, of which a frame adds one or two.
constexpr std::size_t MaxBacklog = 60;

} // namespace

/// Lets the recorders take their share of each frame, once it is drawn.
class Recorder::Driver final : public Subsystem {
public:
    Driver() { RenderSystem::Get(); }

    void Run(Phase phase) override {
        if (phase == Phase::Draw) onDrawn.Raise();
    }

    Event<> onDrawn;
};

Recorder::Recorder(std::filesystem::path file, const VideoFormat& format, OnFinished onFinished)
    : _format(format),
      _onFinished(std::move(onFinished)),
      _queue(std::make_shared<EncodingQueue>(Engine::Backend<VideoCodec>(), std::move(file), format)),
      _target(MakeShared<RenderTexture>(format.width, format.height)),
      _start(Clock::UnscaledNow()) {
    Engine::Get<Driver>().onDrawn.Add(this, &Recorder::TakeFrame);
}

Recorder::~Recorder() {
    // The queue's worker keeps it alive until the file is finished, so the destructor does not
    // wait.
    _queue->Finish(std::move(_onFinished));
}

double Recorder::Elapsed() const {
    return Clock::UnscaledNow() - _start;
}

void Recorder::RecordListener() {
    AddSilenceSoFar();
    AudioListener::OnMix().Add(this, [this](std::span<const float> mix) { AddSound({mix.begin(), mix.end()}); });
}

void Recorder::RecordListener(Handle<AudioListener> listener) {
    AddSilenceSoFar();
    AudioListener::OnMix().Add(this, [this, listener](std::span<const float> mix) {
        if (listener && listener == AudioListener::Current()) return AddSound({mix.begin(), mix.end()});
        // Silence of the same length holds the place, as sound is only appended and later samples
        // would otherwise come too early.
        AddSound(std::vector<float>(mix.size()));
    });
}

void Recorder::RecordMicrophone(Microphone& microphone) {
    AddSilenceSoFar();
    // Discards what was gathered before, because the silence already covers that time.
    microphone.TakeSamples();
    _microphone = &microphone;
}

void Recorder::AddSilenceSoFar() {
    // Rounds before multiplying, so that every channel gets the same number of samples: 2 seconds
    // at 48000 Hz in stereo make 192000 zeros.
    AddSound(std::vector<float>(RoundToInt(Elapsed() * _format.sampleRate) * _format.channels));
}

void Recorder::AddSound(std::vector<float> samples) {
    _queue->Add([samples = std::move(samples)](VideoWriter& writer) { writer.AddSound(samples); });
}

void Recorder::TakeFrame() {
    if (_microphone) {
        std::vector<float> samples;
        // Repeats each sample for every channel, so 0.5 becomes 0.5, 0.5 in stereo.
        for (const float sample : _microphone->TakeSamples()) samples.insert(samples.end(), _format.channels, sample);
        AddSound(std::move(samples));
    }

    // A quarter of a picture's time is allowed for, so that frames of half that time do not make the pictures uneven.
    const int picture = FloorToInt(Elapsed() * _format.framesPerSecond + 0.25);
    // A backlog leaves `_nextPicture` alone, so the next frame may try again. Skipped numbers do
    // not shift later pictures, whose time follows from the number: picture 45 at 30 per second
    // belongs at 1.5 seconds.
    if (picture < _nextPicture || _queue->Backlog() > MaxBacklog) return;
    _nextPicture = picture + 1;
    _queue->Add([pixels = TakePicture(), time = double(picture) / _format.framesPerSecond](VideoWriter& writer) {
        writer.AddPicture(pixels, time);
    });
}

Pixmap Recorder::TakePicture() {
    const Painter::Scope restore;
    Painter::Get().SetTarget(_target);
    Painter::Get().Clear(Color::Black);
    // Walks a copy, so that a call to `RecordCameras` during rendering cannot invalidate the loop.
    for (const Handle<Camera>& camera : std::vector{_cameras}) {
        if (!camera || !camera->IsActiveAndEnabled()) continue;
        const Shared<RenderTexture> own = camera->TargetTexture();
        camera->SetTargetTexture(_target);
        camera->Render();
        camera->SetTargetTexture(own);
    }
    return _target->Pixels();
}

} // namespace Vantel
