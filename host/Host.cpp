/*
 * Builds the simulated phone around an engine and drives it frame by frame. `Step` and `Idle` both
 * end in `Advance`, the one place where game time moves on, and `RunFor` and `RunUntil` repeat
 * `Step`. The engine can be replaced during a run, while the back-ends, the output and the clock
 * carry on, so whatever belongs to an engine is set up in `StartEngine`.
 */
#include "host/Host.h"

#include <fmt/core.h>

#include "bridge/NativeIntegration.h"
#include "engine/audio/AudioListener.h"
#include "engine/device/DeviceState.h"
#include "engine/net/WebRequest.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Scenes.h"
#include "host/ExitStatus.h"
#include "host/FrameStats.h"

using namespace Vantel;

namespace Halcyra {
namespace {

constexpr double StartLimit = 5;

void MakeDataFolders(const std::filesystem::path& data) {
    for (const char* name : {"persistent", "cache", "gallery", "host"}) {
        std::error_code error;
        std::filesystem::create_directories(data / name, error);
        if (error) throw UsageError(fmt::format("Cannot make {}: {}", (data / name).string(), error.message()));
    }
    // The engine sweeps the app's folders as it starts; these two are the phone's.
    for (const char* name : {"gallery", "host"}) Files::SweepLeftovers(data / name, false);
}

} // namespace

Host::Host(Options options) : _options(std::move(options)) {
    // The folders come first, as the engine's settings file lies in one of them.
    MakeDataFolders(_options.data);
    if (_options.audioOut) _audioOut.emplace(*_options.audioOut);
    StartEngine();
}

Host::~Host() = default;

// Runs for the first engine and again for each relaunch.
void Host::StartEngine() {
    _engine.emplace(EngineOptions{.package = _options.package,
                                  .settings = _options.data / "settings.json",
                                  .seed = _options.seed,
                                  .onFault = [this](std::string_view text) { _output.WriteFault(text); }});
    Engine::Get<FrameStats>();
    // `_audioOut` is made once, in the constructor, so one file takes in the mix of every engine
    // of the run.
    if (_audioOut) AudioListener::OnMix().Add([this](std::span<const float> mix) { _audioOut->Append(mix); });

    DeviceState& device = DeviceState::Current();
    device.screenWidth = _options.width;
    device.screenHeight = _options.height;
    device.debugBuild = _options.debug;
    AttachBackends();
}

void Host::AttachBackends() {
    _engine->Attach<RenderDevice>(_display.Device());
    _engine->Attach<CameraSource>(_camera);
    _engine->Attach<ArDevice>(_tracking);
    _engine->Attach<HttpClient>(_http);
    _engine->Attach<AudioDevice>(_audio);
    _engine->Attach<WearableRadio>(_wearable);
    _engine->Attach<MailClient>(_mail);
    _engine->Attach<VideoCodec>(_video);
    _engine->Attach<Microphone>(_microphone);
    _engine->Attach<SystemServices>(_system);
    _engine->Attach<Marketing>(_marketing);
    _engine->Attach<JavaRuntime>(_java);
}

// A module is opened even when there is a script too. With a script alone nothing is opened here.
void Host::Start() {
    WaitForBridge();
    if (!_options.module.empty()) {
        _app.OpenSample(_options.module);
    } else if (!_options.script) {
        ShowPicker();
    }
}

void Host::WaitForBridge() {
    Scenes::Load(VantelWrapper::NativeIntegration::IntegrationScene);
    // `RunUntil` also gives false when the app quits, which is no error, hence the second test.
    if (!RunUntil([this] { return _app.BridgeReady(); }, StartLimit) && Running()) {
        throw std::runtime_error("The bridge did not become ready");
    }
}

void Host::ShowPicker() {
    // It is never cleared, so from here on every quit leads to `Relaunch` unless the window was
    // closed.
    _showsPicker = true;
    _app.ShowPicker();
}

// Called from the end of `Advance`, and itself runs frames through `WaitForBridge`. The old engine
// is gone before `_app` is told, and `_time` is not set back.
void Host::Relaunch() {
    _engine.reset();
    _app.Relaunched();
    StartEngine();
    WaitForBridge();
    _app.ShowPicker();
}

void Host::Stop() {
    _engine.reset();
}

bool Host::Running() const {
    return !Engine::QuitRequested();
}

void Host::Step() {
    if (!_options.headless) return Idle();

    // A frame waits for the disk, so that a run repeats. It cannot wait for a server, so it keeps to real time then.
    Workers::WaitUntilIdle();
    // The pacer only sleeps here. The frame still covers exactly `FrameTime`, however late it is.
    if (WebRequest::OpenNetworkTransfers() > 0) _pacer.WaitForFrame();
    Advance(FramePacer::FrameTime);
}

void Host::Idle() {
    Advance(_pacer.WaitForFrame());
}

void Host::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Host::RunUntil(const std::function<bool()>& condition, double limit) {
    // Frame times do not add up exactly, so the frame nearest to the limit is the last.
    const double end = _time + limit - FramePacer::FrameTime / 2;
    // A limit of 0.1 s puts `end` near 0.092: five frames reach 0.083, the sixth reaches 0.1, and
    // there it stops. Without the half frame taken off, a rounding error could add a seventh.
    while (!condition()) {
        if (_time >= end || !Running()) return false;
        Step();
    }
    return true;
}

void Host::Advance(float seconds) {
    if (!Running()) return;
    _time += seconds;
    // Set before the engine's step, so that lines written during the frame bear its time.
    _output.SetTime(_time);
    _display.ReadControls(seconds);
    _camera.Follow(_pose);
    DeviceState::Current().Hold(_pose.Rotation());
    _engine->Step(seconds);
    if (Engine::QuitRequested() && _showsPicker && !_display.Closed()) Relaunch();
}

} // namespace Halcyra
