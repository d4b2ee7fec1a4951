#pragma once

#include <cstdio>
#include <functional>
#include <optional>

#include "backends/curl/CurlHttpClient.h"
#include "backends/curl/CurlMailClient.h"
#include "backends/libav/LibavCodec.h"
#include "backends/openal/OpenAlDevice.h"
#include "engine/runtime/Engine.h"
#include "host/AudioOut.h"
#include "host/FramePacer.h"
#include "host/Options.h"
#include "host/Output.h"
#include "host/app/NativeApp.h"
#include "host/java/HostJava.h"
#include "host/phone/PhoneMarketing.h"
#include "host/phone/PhoneMicrophone.h"
#include "host/phone/PhonePlugins.h"
#include "host/phone/PhonePose.h"
#include "host/phone/PhoneSystem.h"
#include "host/phone/SimulatedWearable.h"
#include "host/room/RoomCamera.h"
#include "host/room/RoomTracking.h"
#include "host/window/Display.h"

namespace Halcyra {

/// Stands where the phone and its native app stand: it chooses the back-ends, owns the engine and runs the frames.
class Host {
public:
    explicit Host(Options options);
    ~Host();

    /// Runs until the bridge is ready, then opens what the options ask for.
    void Start();
    /// As the native app's own screen does. Once a module opened from it has closed, the runtime starts again and the
    /// picker is back, as a native app would be on its own screen; so only the window's closing ends the program.
    void ShowPicker();
    /// Ends the engine, so that a fault on the way out is reported like any other.
    void Stop();

    /// False once the app has quit, but for a quit that brings the picker back, or once the window was closed.
    bool Running() const;

    /// Runs a frame: headless, as soon as it can.
    void Step();
    /// Runs a frame in real time, for when nobody gives commands.
    void Idle();
    /// Runs that much game time, or until the app quits.
    void RunFor(double seconds);
    /// Tests at once, then after each frame. False if `limit` seconds of game time pass first, or the app quits.
    bool RunUntil(const std::function<bool()>& condition, double limit);

    const Options& GetOptions() const { return _options; }
    Output& GetOutput() { return _output; }
    NativeApp& App() { return _app; }
    PhonePlugins& Plugins() { return _plugins; }
    SimulatedWearable& Wearable() { return _wearable; }
    PhonePose& Pose() { return _pose; }
    RoomTracking& Tracking() { return _tracking; }

private:
    void StartEngine();
    void AttachBackends();
    void WaitForBridge();
    void Advance(float seconds);
    void Relaunch();

    Options _options;
    Output _output;
    FramePacer _pacer;
    double _time = 0;
    PhonePose _pose;

    // The back-ends, and all that they call, come before the engine: they must outlive it.
    Display _display{_options, _pose};
    RoomCamera _camera;
    RoomTracking _tracking{_pose};
    Vantel::CurlHttpClient _http;
    Vantel::CurlMailClient _mail;
    Vantel::OpenAlDevice _audio{
        _options.headless ? Vantel::Speakers::Off : Vantel::Speakers::On,
        [] { std::fputs("halcyra: there is no sound device, so the phone plays in silence\n", stderr); }};
    std::optional<AudioOut> _audioOut;
    Vantel::LibavCodec _video;
    PhoneMicrophone _microphone;
    PhoneSystem _system{_output};
    PhoneMarketing _marketing{_output};
    SimulatedWearable _wearable;
    HostJava _java{_output};
    NativeApp _app{_options, _output, _java};
    PhonePlugins _plugins{_options.data, _java};

    std::optional<Vantel::Engine> _engine;
    bool _showsPicker = false;
};

} // namespace Halcyra
