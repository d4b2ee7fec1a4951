/*
 * Records videos and takes photos of a simulated room, then has ffmpeg and ffprobe judge the
 * files, so that a mistake shared by the engine's own writer and reader can't hide. The fixture
 * attaches the codec, the speakers and the microphone, and Load builds a rig whose services film
 * with two cameras. Tests start and stop recordings and let engine time pass, since outcomes come
 * through callbacks that the fixture collects in order. Load has to come first, as it finds the
 * services that the other helpers use. The last test drives the host from outside instead.
 */
#include "backends/libav/LibavCodec.h"
#include "backends/openal/OpenAlDevice.h"
#include "engine/device/Storage.h"
#include "engine/input/InputFeed.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Files.h"
#include "engine/video/MoviePlayer.h"
#include "engine/video/VideoPlayer.h"
#include "host/phone/PhoneMicrophone.h"
#include "media/twins/Capture.h"
#include "media/twins/TrakvaneService.h"
#include "tests/host/ar/RoomTest.h"
#include "tests/support/HostRun.h"
#include "tools/packer/Cooker.h"

using namespace Vantel;
using namespace Pelmar::Venturis;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

/// The room through the camera, with a red mark near the top and a tone, as a second camera adds them.
class CaptureTest : public Testing::RoomTest {
public:
    CaptureTest() {
        engine->Attach<VideoCodec>(codec);
        engine->Attach<AudioDevice>(speakers);
        engine->Attach<Microphone>(microphone);
        java.Answer("com.pelmarwerk.core.NativeShare.isSpaceAvailable", true);
    }
    // The devices are members of this class and are destroyed before the base class, so the engine
    // must let go of them here.
    ~CaptureTest() override { StopEngine(); }

    // The sound setting passes through fmt, which is why the braces of the first text are doubled;
    // the second text is appended unformatted and keeps single ones. The camera Second starts
    // inactive, so that tests can tell whether a capture switches it on and off again.
    void Load(std::string_view sound = "AudioListener") {
        const Handle<SceneObject> rig = Make(fmt::format(R"(
constants: {{Sound: {}}}
include: Ar/VenturisRig)",
                                                         sound) +
                                             R"(
Pelmar.Venturis.FileService:
Pelmar.Venturis.SimplePhotoService: {_recordingCameras: [Second, ArCamera]}
Pelmar.Venturis.ReelcapService: {_recordingCameras: [Second, ArCamera], _maxHeight: 400, _maxRecordLength: 4, _audioSetting: $Sound}
AudioListener:
AudioSource: {clip: Sounds/Success, loop: true, playOnEnable: true}
children:
  - {name: Second, active: false, Camera: {depth: 1, clearMode: Depth, background: $Clear, cullingMask: UI}}
  - include: Shared/Screen
    Canvas: {camera: Second}
    children: [{RectTransform: {anchor: Top, size: 600}, Image: {color: "#FF0000"}}]
)");
        video = rig->GetComponent<IVideoService>();
        photo = rig->GetComponent<IPhotoService>();
        const auto tracking = rig->GetComponent<TrakvaneService>();
        ASSERT_TRUE(RunUntil([&] { return tracking->Active(); }));
        tracking->SetArEnabled(true);
        // The room shows up only once tracking runs, so the order is to wait for it, enable AR,
        // and then turn to the target.
        LookAtTarget();
        RunFor(1);
    }

    void StartRecord() {
        video->StartRecord([this](const auto& outcome) { outcomes.push_back(outcome); }, {});
    }

    // Recordings need at least 1 s to count as complete. The steps after the stop give the file
    // time to be finished. If the recording failed, its outcome holds no object and the access
    // throws EmptyReference, which one test relies on.
    std::string Record(float seconds) {
        StartRecord();
        RunFor(seconds);
        video->StopRecord();
        Step(3);
        return outcomes.back().Obj()->Path();
    }

    static std::string Probe(const std::string& file, const std::string& entries) {
        return std::string{
            AsText(Packer::RunProgram({"ffprobe", "-v", "error", "-of", "csv=p=0", "-show_entries", entries, file}))};
    }

    /// The loudest sample, as another decoder hears it.
    static int Peak(const std::string& file) {
        const Bytes samples = Packer::RunProgram({"ffmpeg", "-v", "error", "-i", file, "-f", "u8", "-"});
        // Unsigned 8-bit samples rest at 128, so silence gives 0 and the loudest possible sample
        // 127.
        return std::ranges::max(samples) - 128;
    }

    /// As another decoder sees it: red at the top, and the room, which is neither red nor black, at the bottom.
    static void ExpectMarkOverRoom(const std::string& file) {
        // The middle quarter of the width is averaged into a column of 16 pixels, three bytes
        // each, so that noise from compression hardly matters.
        std::vector<std::string> command({"ffmpeg", "-v", "error", "-i", file, "-frames:v", "1", "-vf",
                                          "crop=iw/4:ih,scale=1:16:flags=area", "-pix_fmt", "rgb24", "-f", "rawvideo",
                                          "-"});
        const bool linearLight = file.ends_with(".exr");
        // EXR holds linear light, so the sRGB curve is applied to make the same limits fit. It is
        // an option of the decoder and has to stand before the input.
        if (linearLight) command.insert(command.begin() + 1, {"-apply_trc", "iec61966_2_1"});
        const Bytes rows = Packer::RunProgram(command);
        ASSERT_EQ(rows.size(), 16 * 3);
        // Bytes 3 and 4 are red and green of row 1, just below the top edge; 36 and 37 are those
        // of row 12, three quarters of the way down.
        EXPECT_TRUE(rows[3] > 220 && rows[4] < 40) << file;
        EXPECT_TRUE(rows[36] < 220 && rows[37] > 10) << file;
    }

    static std::vector<std::string> PersistentFiles() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator{Storage::PersistentFolder()})
            names.push_back(entry.path().filename());
        return names;
    }

    LibavCodec codec;
    OpenAlDevice speakers{Speakers::Off};
    Halcyra::PhoneMicrophone microphone;
    Handle<IVideoService> video;
    Handle<IPhotoService> photo;
    // One entry for each callback, oldest first, whether the recording succeeded or not.
    std::vector<Operation<Shared<IVideoResult>>> outcomes;
};

TEST_F(CaptureTest, ARecordingIsAnMp4OfItsSizeAndLengthWithSoundAndPlaysBack) {
    Load();
    const std::string file = Record(3);
    // The height is the rig's _maxHeight. The sound stream has no width or height, so its line
    // holds just the codec.
    EXPECT_EQ(Probe(file, "stream=codec_name,width,height"), "h264,200,400\naac\n");
    EXPECT_NEAR(std::stod(Probe(file, "format=duration")), 3, 0.1);
    EXPECT_NEAR(video->Result()->Length(), 3, 0.05);
    EXPECT_GT(Peak(file), 30);
    ExpectMarkOverRoom(file);
    EXPECT_FALSE(Find<SceneObject>("Second")->ActiveSelf());

    const RoutineHandle movie = MoviePlayer::Play(file);
    RunFor(1);
    // One second in, the film fills the screen and its red mark is near the top, as y counts
    // upwards here.
    EXPECT_GT(Shoot().At(135, 500).r, 220);
    // 3.2 s in all, a little more than the film lasts.
    RunFor(2.2f);
    EXPECT_FALSE(movie.IsRunning() || MoviePlayer::IsShowing());
}

// A stop after 0.5 s comes before the least length of 1 s, so the callback hears Canceled. The
// second start, made right after that, gets neither an outcome nor a recording that is still
// running a second later. Without sound, the file has a single stream.
TEST_F(CaptureTest, ARecordingThatIsTooShortIsCancelledOnceAndTheNextWaitsForIt) {
    Load("None");
    StartRecord();
    RunFor(0.5f);
    video->StopRecord();
    Step();
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].Error().ErrorType, ErrorType::Canceled);

    StartRecord();
    RunFor(1);
    EXPECT_FALSE(video->IsRecording());
    EXPECT_EQ(outcomes.size(), 1);
    EXPECT_EQ(Probe(video->Result()->Path(), "stream=codec_name"), "h264\n");
}

TEST_F(CaptureTest, ARecordingThatIsStillBeingWrittenLeavesTheNextAlone) {
    Load("None");
    StartRecord();
    RunFor(1);
    video->StopRecord();
    // No step lies between the stop and this start, so the first file is still unfinished while
    // the second recording begins.
    StartRecord();
    RunFor(1);
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_TRUE(Find<SceneObject>("Second")->ActiveSelf()) << "The next one needs this camera too.";
    // Together with the second before, this is 4.2 s, just over the _maxRecordLength of 4.
    RunFor(3.2f);
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_FALSE(Find<SceneObject>("Second")->ActiveSelf());
    EXPECT_NEAR(outcomes[0].Obj()->Length(), 1, 0.02) << "Exactly the least length.";
    EXPECT_NEAR(outcomes[1].Obj()->Length(), 4, 0.02) << "It stops by itself.";
}

TEST_F(CaptureTest, TheSoundIsWhatItsListenerHears) {
    Load();
    EXPECT_GT(Peak(Record(1.2f)), 30);
    Make("AudioListener:");
    // The source plays on, but the rig's listener, to which the recording is bound, no longer
    // receives it.
    EXPECT_EQ(Peak(Record(1.2f)), 0) << "Another listener counts now.";
}

TEST_F(CaptureTest, ARecordingNeedsRoomForTheLongestOne) {
    Load("None");
    java.Answer("com.pelmarwerk.core.NativeShare.isSpaceAvailable", false);
    StartRecord();
    EXPECT_FALSE(video->IsRecording());
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].Error().ErrorType, ErrorType::InsufficientDiskSpace);
    RunFor(1.2f);
    EXPECT_THAT(PersistentFiles(), IsEmpty());
    // 4 s at that rate are 1,310,720 bytes, and a quarter more makes 1,638,400.
    EXPECT_EQ(java.Log().back(), "isSpaceAvailable(1638400)") << "A quarter more than 4 s at 2,621,440 bits a second.";
}

TEST_F(CaptureTest, ARecordingTakesItsNameOnlyOnceItIsComplete) {
    Load("None");
    StartRecord();
    RunFor(1.2f);
    // ElementsAre with one matcher also demands that there is no other file.
    EXPECT_THAT(PersistentFiles(), ElementsAre(StartsWith(Files::PartialPrefix)));
    video->StopRecord();
    Step(3);
    EXPECT_THAT(PersistentFiles(), ElementsAre(std::filesystem::path{video->Result()->Path()}.filename()));
}

TEST_F(CaptureTest, TheMicrophoneIsRecordedAndReleasedAndOneThatNeverWakesGivesWayToTheScene) {
    Load("Microphone");
    // The microphone is much quieter than the scene, whose peak is above 30, so a value between 0
    // and 10 shows which of the two was recorded.
    EXPECT_THAT(Peak(Record(1.2f)), testing::AllOf(testing::Gt(0), testing::Lt(10)));
    EXPECT_EQ(microphone.Position(), 0);

    // This microphone opens but never delivers a sample. It is static because the engine still
    // holds it when the fixture stops, after the locals of the test are gone.
    static struct : Microphone {
        void Start() override { open = true; }
        void End() override { open = false; }
        std::int64_t Position() const override { return 0; }
        std::vector<float> TakeSamples() override { return {}; }
        bool open = false;
    } broken;
    engine->Attach<Microphone>(broken);
    EXPECT_TRUE(std::filesystem::exists(Record(1.2f))) << "Stopped during the wait.";
    // Of the 3.8 s, 2 go into waiting for the microphone, and the remaining 1.8 are recorded with
    // the scene's sound.
    EXPECT_GT(Peak(Record(3.8f)), 10);
    EXPECT_NEAR(video->Result()->Length(), 1.8, 0.05) << "The wait of 2 s is not counted.";

    StartRecord();
    // Destroying the service in the middle of a recording must close the microphone as well.
    video.As<Component>()->Destroy();
    Step();
    EXPECT_FALSE(broken.open);
}

TEST_F(CaptureTest, ARecordingThatCannotBeWrittenEndsInAFailure) {
    Load("None");
    static struct : VideoCodec {
        std::unique_ptr<VideoWriter> Create(const std::filesystem::path&, const VideoFormat&) override {
            throw std::runtime_error("full");
        }
        std::unique_ptr<VideoReader> Open(Bytes) override { return {}; }
    } full;
    engine->Attach<VideoCodec>(full);
    // The failure reaches the callback as BadFile, without an object, so Record throws when it
    // asks for the path.
    EXPECT_THROW(Record(1.1f), EmptyReference);
    EXPECT_EQ(outcomes.at(0).Error().ErrorType, ErrorType::BadFile);
    EXPECT_EQ(TakeLogged("Error attempting to stop recording: full"), 1);
    EXPECT_THAT(PersistentFiles(), IsEmpty());
}

TEST_F(CaptureTest, PhotosInEveryFormatShowTheRoomAndTheContentTheRightWayUp) {
    Load();
    // An unknown format must not leave the service busy, or the photos below would fail.
    EXPECT_THROW(photo->TakePhoto({}, PhotoExtension{7}), std::out_of_range);
    std::vector<std::string> extensions;
    for (const auto extension : {PhotoExtension::Jpeg, PhotoExtension::Png, PhotoExtension::Exr, PhotoExtension::Tga}) {
        Shared<IPhotoResult> result;
        photo->TakePhoto([&](const Shared<IPhotoResult>& taken) { result = taken; }, extension);
        photo->TakePhoto([](const auto&) { FAIL() << "It is busy."; }, extension);
        // The callback writes to a local of this loop, so the wait must end before the next round.
        ASSERT_TRUE(RunUntil([&] { return result && result->Success(); }));
        ExpectMarkOverRoom(result->Path());
        extensions.push_back(std::filesystem::path{result->Path()}.extension());
    }
    EXPECT_THAT(extensions, ElementsAre(".jpeg", ".png", ".exr", ".tga"));
    // Photos only borrow the cameras: afterwards neither a target texture nor a changed clear mode
    // may remain.
    EXPECT_FALSE(Find<Camera>("ArCamera")->TargetTexture());
    EXPECT_EQ(Find<Camera>("Second")->GetClearMode(), ClearMode::Depth);
}

TEST_F(CaptureTest, AMovieThatCannotBePlayedIsLoggedAndLeft) {
    Files::WriteAtomically(folder / "bad.mp4", AsBytes("ftyp, but no more"));
    // One file exists but holds no movie, the other doesn't exist at all.
    for (const std::string& url : {(folder / "bad.mp4").string(), std::string{"Movies/Missing.mp4"}}) {
        const RoutineHandle movie = MoviePlayer::Play(url);
        EXPECT_TRUE(RunUntil([&] { return !movie.IsRunning(); }, 1));
        EXPECT_EQ(TakeLogged("cannot be played"), 1);
    }
}

TEST(CaptureScreenTest, ItRecordsWithoutTheMicrophoneShowsTheVideoAndSavesIt) {
    const Testing::TemporaryFolder data;
    Testing::HostRun run{data.Path(), {"--size", "180x360"}};
    // The denial is set before the tap that asks for the microphone.
    ASSERT_TRUE(run.Do(R"(scene CaptureTest
phone microphone deny
tap FromMicrophone
wait 0.1
tap Record
wait 1.2
tap Record
tap Show
tap SkipMovie
tap Save
until saveMedia)"))
        << run.Errors();
    EXPECT_EQ(run.Finish(), 0) << run.Errors();
    EXPECT_FALSE(std::filesystem::is_empty(data / "gallery"));
}

} // namespace
