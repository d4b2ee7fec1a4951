/*
 * Drives the photo and video bar and the share screen with fake capture services and scripted
 * answers from the Java side. A fake keeps the callback it is given, and the test calls it when it
 * wants a photo, a video, a time or an error to arrive, even after the bar has closed. The
 * screens' events say words, and the tests compare the words and their order. Said empties the
 * list as it reads it, so each check covers only what came since the last one.
 */
#include "engine/canvas/RawImage.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "tests/venturis/screens/ScreenTest.h"
#include "venturis/screens/share/PhotoVideoController.h"
#include "venturis/screens/share/ShareUIController.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace {

/// A capture service that reports only when the test has it do so.
template <class Interface>
class Fake : public Service, public Interface {
    // These overrides are private in Fake but can still be called through Interface, because
    // access is checked on the type used for the call.
    void AddCamera(Handle<Camera>) override {}
    void RemoveCamera(Handle<Camera>) override {}
    void Setup() override {}
    void Cleanup() override {}
};

struct FakePhotos final : Fake<IPhotoService> {
    Shared<IPhotoResult> Result() const override { return result; }
    // The callback is kept after use, so a test can report late or more than once. A later
    // TakePhoto replaces it.
    void TakePhoto(Callback callback, PhotoExtension) override { report = std::move(callback); }

    Shared<IPhotoResult> result;
    Callback report;
};

struct FakeVideos final : Fake<IVideoService> {
    float MaxRecordLength() const override { return 10; }
    bool IsRecording() const override { return recording; }
    Shared<IVideoResult> Result() const override { return {}; }
    void StartRecord(OnResult onResult, std::function<void(float)> onTime) override {
        recording = true;
        report = std::move(onResult);
        reportTime = std::move(onTime);
    }
    // Only drops the flag. The result does not follow by itself, so the test has to call report to
    // finish a recording.
    void StopRecord() override { recording = false; }

    bool recording = false;
    OnResult report;
    std::function<void(float)> reportTime;
};

class CaptureScreensTest : public Testing::ScreenTest {
protected:
    static Shared<IPhotoResult> Photo(bool success, std::string path = {}) {
        return MakeShared<SimplePhotoResult>(success, MediaType::Image, std::move(path));
    }

    // The settings are put last inside the controller's braces. The text goes through fmt, which
    // is why its own braces are doubled.
    Handle<PhotoVideoController> OpenBar(std::string_view settings) {
        return Open<PhotoVideoController>(fmt::format(R"(
            Image: {{fill: 0}},
            Animator: {{graph: {{parameters: {{Show: false, PhotoVideoMode: 0}}, layers: {{only: {{states: {{idle: {{}}}}}}}}}}}},
            Pelmar.Venturis.PhotoVideoController: {{_videoFillImage: ., _photoTaken: {{call: Say, with: photo}},
              _photoFailed: {{call: Say, with: failed}}, _videoTaken: {{call: Say, with: video}},
              _videoFailed: {{call: Say, with: lost}}, {}}})",
                                                      settings));
    }

    Handle<ShareUIController> OpenShare() {
        Make("Pelmar.Venturis.FileService: {}");
        // The Failure trigger leads to a state that says a word at time 0, so a failure shows up
        // in Said only once the animator has run.
        return Open<ShareUIController>(R"(
            Animator: {graph: {parameters: {Success: trigger, Failure: trigger}, layers: {news: {states: {
              quiet: {}, failed: {when: Failure, events: [{at: 0, call: Say, with: failure}]}}}}}},
            Pelmar.Venturis.ShareUIController: {_container: Preview, _notification: ., _savePermissions: [Storage],
              _onSaved: {call: Say, with: saved}, _onNoSpace: {call: Say, with: full},
              _requirePermissions: {call: Say, with: ask}},
            children: [{name: Preview, RectTransform: {size: 100}, RawImage: {}}])");
    }

    void Answer(const std::string& method, bool answer) {
        java.Answer(std::string{NativeShare::NativeShareClass} + "." + method, answer);
    }

    void TakeRealPhoto() {
        Files::WriteAtomically(path, EncodePng(Pixmap{2, 4}));
        photos->result = Photo(true, path);
    }

    const std::string path = folder / "photo.png";
    // The services are made with the fixture, so they exist before a test body opens its first
    // screen.
    const Handle<FakePhotos> photos = SceneObject::Create("Photos")->AddComponent<FakePhotos>();
    const Handle<FakeVideos> videos = SceneObject::Create("Videos")->AddComponent<FakeVideos>();
};

TEST_F(CaptureScreensTest, APhotoCountsOnlyIfItSucceededAndTheBarIsStillOpen) {
    const auto bar = OpenBar("_startMode: Photo");
    bar->StartTakeOrToggleMedia();
    photos->report(Photo(false));
    bar->StopTakeOrToggleMedia();
    photos->report(Photo(true));
    bar->TakePhoto();
    // Closing ends the visit for good: the photo asked for before it is dropped, although the bar
    // is open again when it arrives.
    bar->SetEnabled(false);
    bar->SetEnabled(true);
    photos->report(Photo(true));
    EXPECT_THAT(Said(), ElementsAre("failed", "photo"));
}

TEST_F(CaptureScreensTest, AVideoRunsWhileTheButtonIsHeldOrFromOnePressToTheNext) {
    for (const bool hold : {true, false}) {
        const auto bar = OpenBar(fmt::format("_startMode: Video, _holdForVideo: {}", hold));
        bar->StartTakeOrToggleMedia();
        videos->reportTime(2.5f);
        // The fake allows 10 seconds, so 2.5 seconds fill a quarter of the image.
        EXPECT_EQ(bar->GetComponent<Image>()->Fill(), 0.25f);
        bar->StopTakeOrToggleMedia();
        // With hold, letting go ends the recording. Without it, the release changes nothing and
        // the next press ends it.
        EXPECT_EQ(videos->recording, !hold);
        if (!hold) bar->StartTakeOrToggleMedia();
        EXPECT_FALSE(videos->recording);

        // A canceled video empties the fill but is not a failure, so neither _videoTaken nor
        // _videoFailed speaks.
        videos->report({ErrorType::Canceled, ""});
        EXPECT_EQ(bar->GetComponent<Image>()->Fill(), 0);
    }
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(CaptureScreensTest, AVideoThatCannotBeKeptIsReported) {
    const auto bar = OpenBar("_startMode: Video");
    for (const ErrorType failure : {ErrorType::InsufficientDiskSpace, ErrorType::BadFile}) {
        bar->StartVideoRecord();
        // Stands for a service that stopped by itself, so that the second round can start a new
        // recording.
        videos->recording = false;
        videos->report({failure, ""});
    }
    EXPECT_THAT(Said(), ElementsAre("lost", "lost"));
}

TEST_F(CaptureScreensTest, SwitchingOrClosingStopsARecordingAndAClosedBarDropsIt) {
    const Operation<Shared<IVideoResult>> video{MakeShared<ReelcapResult>("video.mp4", MediaType::Video, 2.0f)};
    const auto bar = OpenBar("_startMode: Video");
    bar->StartVideoRecord();
    bar->ToggleMode();
    EXPECT_FALSE(videos->recording);
    // Switching the mode stops the recording but leaves the bar open, so its video still counts.
    // The same result after SetEnabled(false) is dropped.
    videos->report(video);
    EXPECT_THAT(Said(), ElementsAre("video"));

    bar->StartVideoRecord();
    bar->SetEnabled(false);
    EXPECT_FALSE(videos->recording);
    videos->report(video);
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(CaptureScreensTest, ThePreviewTakesThePhotosShapeUnlessTheScreenHasClosed) {
    TakeRealPhoto();
    const auto screen = OpenShare();
    screen->SetEnabled(false);
    Step(10);
    EXPECT_FALSE(Find<RawImage>()->GetTexture());
    screen->SetEnabled(true);
    Step(10);
    EXPECT_TRUE(Find<RawImage>()->GetTexture());
    // The photo is 2 by 4, so in a box of 100 the height stays 100 and the width becomes 100 * 2 /
    // 4 = 50.
    EXPECT_EQ(Find<RectTransform>("Preview")->Size(), Vec2(50, 100));
}

TEST_F(CaptureScreensTest, ASaveReportsTheFirstThingThatStandsInItsWay) {
    TakeRealPhoto();
    const auto screen = OpenShare();
    Step();
    screen->SavePhoto();
    SetGranted(true);
    screen->SavePhoto();
    Answer("isSpaceAvailable", true);
    // There is space by now, but a file that does not exist is expected to say full as well.
    screen->Save(folder / "missing.png", MediaType::Image);
    screen->SavePhoto();
    // Lets the animator say failure before the next save says saved, which keeps the words in
    // order.
    Step();
    Answer("saveMedia", true);
    screen->SavePhoto();
    EXPECT_THAT(Said(), ElementsAre("ask", "full", "full", "failure", "saved"));
}

TEST_F(CaptureScreensTest, ASizeBeyond32BitsDoesNotWrapAndAMissingResultIsLogged) {
    const auto screen = OpenShare();
    screen->SharePhoto();
    EXPECT_EQ(TakeLogged("Unable to find a Result in our VideoService or PhotoService."), 2);

    TakeRealPhoto();
    // The size is 4294967301, which would wrap to 5 in 32 bits. The Java call is to get the
    // largest signed 32-bit value instead. The 1 is widened first, since shifting a 32-bit int by
    // 32 is undefined.
    std::filesystem::resize_file(path, (std::uintmax_t{1} << 32) + 5);
    SetGranted(true);
    screen->SavePhoto();
    EXPECT_EQ(java.Log().back(), "isSpaceAvailable(2147483647)");
}

} // namespace
