// halcyra-film PACKAGE TEMPLATE OUT.mp4: records a template of the package, which has a camera and a timeline, for as
// long as that timeline lasts. The build makes the app's movies with it, so that they too are authored content.

#include <cstdio>

#include "backends/gles/GlesDevice.h"
#include "backends/gles/HeadlessSurface.h"
#include "backends/libav/LibavCodec.h"
#include "backends/openal/OpenAlDevice.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/assets/Bundles.h"
#include "engine/device/DeviceState.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/Template.h"
#include "engine/video/Recorder.h"

using namespace Vantel;

namespace {

// The surface, the device state, the length of a step and the recorder all take their numbers from
// here, so they cannot disagree. The sound has the mixer's own frequency and channels.
constexpr VideoFormat Format{720, 1280, 30, AudioDevice::MixFrequency, AudioDevice::MixChannels, 1'500'000};

// The devices, the codec and the failure text are declared before the engine, which refers to
// them, and therefore outlive it.
void Film(const std::filesystem::path& package, const std::string& subject, const std::filesystem::path& out) {
    HeadlessSurface surface{{Format.width, Format.height}};
    GlesDevice pictures{surface};
    OpenAlDevice sound{Speakers::Off};
    LibavCodec codec;
    std::string failure;
    Engine engine{{.package = package, .onFault = [&](std::string_view text) { failure = text; }}};
    engine.Attach<RenderDevice>(pictures);
    engine.Attach<AudioDevice>(sound);
    engine.Attach<VideoCodec>(codec);
    DeviceState::Current().screenWidth = Format.width;
    DeviceState::Current().screenHeight = Format.height;
    // Waiting for the workers first keeps a frame from depending on how fast they are. Time moves
    // by a thirtieth of a second a step, however long the drawing takes, so a timeline of two
    // seconds takes about sixty steps.
    const auto step = [&] {
        Workers::WaitUntilIdle();
        engine.Step(1.0f / Format.framesPerSecond);
    };

    const Handle<SceneObject> set = Bundles::Package().Load<Template>(subject)->Instantiate();
    const Handle<TimelineDirector> director = set->GetComponent<TimelineDirector>();
    std::filesystem::create_directories(out.parent_path());
    {
        Recorder recorder{out, Format, [&](const std::string&, const std::string& reason) { failure += reason; }};
        // Cameras and listener are connected before the timeline plays, so that its beginning is
        // in the movie.
        recorder.RecordCameras(set->GetComponentsInChildren<Camera>());
        recorder.RecordListener();
        director->Play();
        while (Clock::Now() < director->Duration()) step();
    }
    // The recorder is gone by now. One more frame runs before the failure text is looked at, so
    // that what is reported during it still counts.
    step();
    if (!failure.empty()) throw std::runtime_error(failure);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: halcyra-film PACKAGE TEMPLATE OUT.mp4\n", stderr);
        return 2;
    }
    try {
        // A bare "out.mp4" has an empty parent path, which names no folder to create. Once
        // absolute, its parent is the current directory.
        Film(argv[1], argv[2], std::filesystem::absolute(argv[3]));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.what());
        return 1;
    }
}
