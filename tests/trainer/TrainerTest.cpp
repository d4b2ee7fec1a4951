/*
 * Implements the fixture that starts the shipped game as a host would and plays it through taps,
 * keys and the phone's pose. The constructor clears process-wide state and loads the bundles, Open
 * hands over the settings as JSON and waits for the game object, and the remaining helpers need
 * the handle that Open stores. Events are read back from the recorded Java calls, where TakeEvents
 * keeps a cursor and LastMessage searches the whole record.
 */
#include "tests/trainer/TrainerTest.h"

#include <deque>

#include <fmt/format.h>

#include "bridge/NativeIntegration.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/canvas/Text.h"
#include "engine/device/DeviceState.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Files.h"
#include "trainer/droid/TrainerDroid.h"
#include "trainer/game/BladeStates.h"
#include "trainer/game/LevelStates.h"
#include "trainer/player/Player.h"
#include "trainer/theme/ShaderLibrary.h"
#include "trainer/tutorial/TutorialManager.h"

using namespace Vantel;
using namespace KavrenTrainer;

namespace Testing {
namespace {

bool IsEvent(const RecordingJava::Call& call) {
    return call.method.ends_with("onModuleEvent");
}

} // namespace

TrainerTest::TrainerTest() {
    // What the game keeps for the life of the process, each test starts without.
    GameManager::firstTimeShowingScreen = true;
    TutorialManager::currentCommandIndex = TutorialManager::NoCommand;
    ShaderLibrary::Release();
    // Attached before anything is opened, so the events of the start are recorded too.
    engine->Attach<JavaRuntime>(java);
    Bundles::SetPackage(BundleFile::Open(Files::Read(BuildFolder() / "package.vantel3d")));
    Bundles::Add(BundleFile::Open(Files::Read(BuildFolder() / "bundles/android/trainer.vantel3d")));
}

TrainerTest::~TrainerTest() {
    // Stopped here and not left to the base class, because the recorder and the game handle are
    // members of this class and are destroyed before the base destructor runs.
    StopEngine();
}

std::string TrainerTest::Level(int phase, int level, std::string_view more) {
    Data record = Data::FromJson(R"({"attackCount": 1, "patternLength": {"min": 2, "max": 2}, "laserSpeed": 0.2,
        "saberAngle": 30, "shotAudioDelay": 0.3, "shotVisual": true, "chanceOfMovementBetweenShots": 0})");
    record.Set("phase", phase);
    record.Set("level", level);
    const Data changes = Data::FromJson(fmt::format("{{{}}}", more));
    // Applied last, so further members can replace any default, even the phase and level set
    // above.
    for (const auto& [key, value] : changes.Members()) record.Set(key, value);
    return record.ToJson();
}

std::string TrainerTest::Settings(const std::vector<std::string>& levels, std::string_view progress,
                                  std::string_view theme) {
    // Progress is inserted as raw JSON and must be an array, whereas the theme is put in quotes.
    return fmt::format(R"({{"theme": "{}", "progress": {}, "difficultyLevels": [{}]}})", theme, progress,
                       fmt::join(levels, ","));
}

void TrainerTest::Open(std::string_view settings, bool debug) {
    // The wrapper is loaded once, which lets a test open the module again after leaving it.
    if (!Scenes::Find<VantelWrapper::NativeIntegration>()) Scenes::Load("VantelWrapper");
    Step(2);
    Find<VantelWrapper::NativeIntegration>()->Open(
        fmt::format(R"({{"module": "trainer", "debug": {}, "settings": {}}})", debug, settings));
    // Turned on whatever the debug flag says, since tests count logged lines.
    Log::SetEnabled(true);
    // A failed ASSERT returns from this helper alone, and the calling test runs on with the handle
    // it had before.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Find<GameManager>()); }));
    game = Find<GameManager>();
    Step(6);
}

bool TrainerTest::Shows(std::string_view control) {
    const std::vector<std::string> controls = Controls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

void TrainerTest::TapWhenShown(std::string_view name) {
    ASSERT_TRUE(RunUntil([&] { return Shows(name); })) << name;
    Tap(name);
}

std::string TrainerTest::TextOf(std::string_view name) {
    return Find<Text>(name)->GetText();
}

void TrainerTest::Back() {
    // Press and release get a frame each, so two calls in a row are seen as two presses. A call
    // therefore takes two frames.
    InputFeed::PressKey(Key::Escape);
    Step();
    InputFeed::ReleaseKey(Key::Escape);
    Step();
}

void TrainerTest::FaceDroid(float roll) {
    const Vec3 toDroid = game->trainer->GetTransform().Position() - Camera::Main()->GetTransform().Position();
    // The roll is multiplied on the right, so it turns about the line of sight and leaves the
    // droid centred. The pose takes effect with the next frame, which the caller has to run.
    DeviceState::Current().Hold(LookRotation(toDroid) * AngleAxis(roll, Axis::Forward));
}

void TrainerTest::PlayWell() {
    constexpr int ReactionFrames = 18;
    constexpr float Tilt = 45;
    constexpr float TiltStep = 6;

    // The warning light hangs on the side of the next shot, whether or not it is lit.
    const Handle<Transform> lamp = Find<Transform>("Warning");
    // Filled with level poses, so the first 18 frames bring no tilt. After that, what is pushed
    // now reaches the front 18 frames later, which is the reaction time.
    std::deque<float> seen(ReactionFrames, 0);
    float roll = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
            const Vec3 eye = Camera::Main()->GetTransform().Position();
            // The sign of the upward part tells on which side of the line to the droid the lamp
            // hangs, wherever the droid has moved. Negative means left, which calls for a tilt of
            // +45.
            const float side = glm::cross(game->trainer->GetTransform().Position() - eye, lamp->Position() - eye).y;
            seen.push_back(side < 0 ? Tilt : -Tilt);
            // At most 6 degrees a frame: from 0 to 45 takes 8 frames, and from one side to the
            // other 15.
            roll += Clamp(seen.front() - roll, -TiltStep, TiltStep);
            seen.pop_front();
            FaceDroid(roll);
            if (Find<SceneObject>("Prompt")->ActiveSelf() && Shows("Dismiss")) Tap("Dismiss");
            return IsIn<EndState>();
        },
        200));
    Step(3);
}

void TrainerTest::EndLevelWith(int blocks, int shots) {
    // The counts are written before the state changes, since the end state reports them.
    game->player->blocksMade = blocks;
    game->player->totalShots = shots;
    game->SetState<EndState>();
    Step(4);
}

std::vector<std::string> TrainerTest::TakeEvents() {
    std::vector<std::string> types;
    // The cursor moves past other calls as well, so the next request starts behind everything seen
    // so far.
    for (; _takenCalls < java.Calls().size(); ++_takenCalls) {
        const RecordingJava::Call& call = java.Calls()[_takenCalls];
        if (IsEvent(call)) types.push_back(std::get<std::string>(call.arguments.at(0)));
    }
    return types;
}

std::string TrainerTest::LastMessage(std::string_view type) const {
    // Stays empty if no such event was sent, and does not depend on what TakeEvents has already
    // consumed.
    std::string message;
    for (const RecordingJava::Call& call : java.Calls()) {
        if (IsEvent(call) && std::get<std::string>(call.arguments.at(0)) == type)
            message = std::get<std::string>(call.arguments.at(1));
    }
    return message;
}

} // namespace Testing
