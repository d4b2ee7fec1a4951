/*
 * Opens the loading, permission and denied-permission screens from YAML and judges them by the
 * words their events say. Tests play the services through Loadable, whose public fields they
 * change while a screen runs, and play the system through the recorded Java calls, either by
 * setting the answer to the permission query or by replying to a recorded request. RunFor and Step
 * move the engine on between such changes. Said empties the list as it reads it, so each
 * expectation covers just what was said since the one before.
 */
#include <thread>

#include "core/twins/Service.h"
#include "engine/device/DeviceState.h"
#include "tests/venturis/screens/ScreenTest.h"
#include "ui/twins/ProgressBar.h"
#include "venturis/screens/load/LoadUIController.h"
#include "venturis/screens/load/PermissionDenyUIController.h"
#include "venturis/screens/load/PermissionUIController.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace {

class Loadable final : public Service, public ILoadableService {
public:
    float Progress() const override { return progress; }
    Pelmar::Common::Status Status() const override { return status; }
    void Retry() override {}

    // The defaults describe a service that is active and done, so a test sets just what it is
    // about.
    float progress = 1;
    Pelmar::Common::Status status = Status::Complete;
    bool active = true;

private:
    bool Active() const override { return active; }
    void Setup() override {}
    void Cleanup() override {}
};

class LoadScreensTest : public Testing::ScreenTest {
protected:
    // The object's name matters, since the timeout message names the service by it. The handle
    // lets a test change the status while a screen is waiting.
    static Handle<Loadable> Add(const std::string& name, Status status, float progress = 1) {
        const auto service = SceneObject::Create(name)->AddComponent<Loadable>();
        service->status = status;
        service->progress = progress;
        return service;
    }

    // Camera is both requested and required, so the one answer given by SetGranted settles the
    // whole permission step. The controller finds its bar by the name of the child object.
    void OpenLoad() {
        Open<LoadUIController>(R"(
            Pelmar.Venturis.LoadUIController: {
              _progressBars: [Bar], _requestPermissions: [Camera], _requiredPermissions: [Camera], _holdDelay: 0,
              _requestPermission: {call: Say, with: ask}, _onLoadSuccess: {call: Say, with: loaded},
              _onServiceFailure: {call: Say, with: failed}},
            children: [{name: Bar, RectTransform: {}, Image: {fill: 0}, Pelmar.Venturis.ProgressBar: {_fillRate: 1}}])");
    }

    // Two permissions are needed to show their order, and that a refusal of the first stops the
    // second.
    Handle<PermissionUIController> OpenPermission() {
        return Open<PermissionUIController>(
            R"(Pelmar.Venturis.PermissionUIController: {_permissions: [Camera, Microphone],
            _onRequiredSuccess: {call: Say, with: granted}, _onRequiredFail: {call: Say, with: refused}})");
    }

    /// Answers the request of that number, on a thread of its own as the system does.
    void Reply(int request, std::string_view result) {
        // Taken as a copy, because the reply can make the screen send its next request, which adds
        // to the recorded calls while these arguments are still in use. A number that was not yet
        // requested throws here.
        const JavaArguments arguments = java.Calls().at(request).arguments;
        // The doubled braces are literal ones for fmt; "DENIED" becomes a grantResult of
        // "PERMISSION_DENIED".
        const std::string reply = fmt::format(R"({{"permission":"{}","grantResult":"PERMISSION_{}"}})",
                                              std::get<std::string>(arguments.at(0)), result);
        // The join comes before the locals captured by reference go away, and before the steps
        // below, so the callback has returned by the time the engine moves on.
        std::jthread{[&] {
            std::get<std::shared_ptr<JavaCallback>>(arguments.at(1))
                ->Invoke("PermissionRequestCallbackInternal", {reply});
        }}.join();
        Step(2);
    }
};

TEST_F(LoadScreensTest, ThePermissionIsAskedForBeforeAServiceThatNeedsItIsWaitedFor) {
    const auto tracking = Add("Tracking", Status::Loading, 0.2f);
    Add("Bundles", Status::Complete, 0.8f);
    OpenLoad();
    RunFor(10);
    // Ten seconds without the permission bring one "ask", and neither "loaded" nor "failed",
    // although Tracking is still loading.
    EXPECT_THAT(Said(), ElementsAre("ask"));

    SetGranted(true);
    RunFor(1);
    // The bar shows the mean of both services: (0.2 + 0.8) / 2 = 0.5. A sum would give 1.
    EXPECT_FLOAT_EQ(Find<ProgressBar>()->Progress(), 0.5f);
    // With the permission granted the screen still waits, as Tracking has not completed.
    EXPECT_THAT(Said(), IsEmpty());
    tracking->status = Status::Complete;
    RunFor(0.2f);
    EXPECT_THAT(Said(), ElementsAre("loaded"));
}

TEST_F(LoadScreensTest, AFailedLoadNamesEveryServiceThatIsNotComplete) {
    SetGranted(true);
    Add("Bundles", Status::Error);
    Add("Language", Status::Inactive);
    Add("Tracking", Status::Complete);
    OpenLoad();
    RunFor(1);
    // Two services are not complete, yet the event is raised once; the log tells them apart.
    EXPECT_THAT(Said(), ElementsAre("failed"));
    EXPECT_EQ(TakeLogged(" failed to load with status: Error"), 1);
    EXPECT_EQ(TakeLogged(" failed to load with status: Inactive"), 1);
}

TEST_F(LoadScreensTest, TextsThatCannotBeHadEndLoadingBeforeThePermissionIsAskedFor) {
    Add("Tracking", Status::Loading);
    // The texts are to come from a bundle service that this scene lacks. The permission is not
    // granted either, so an "ask" among the words would show that the order had changed.
    Make("Pelmar.Venturis.LocalizationService: {loadMethod: AssetBundle}");
    OpenLoad();
    RunFor(1);
    EXPECT_THAT(Said(), ElementsAre("failed"));
    EXPECT_EQ(TakeLogged("Unable to load localization"), 1);
    EXPECT_EQ(TakeLogged("Unable to find required dependency [AssetBundle]"), 2);
    EXPECT_EQ(TakeLogged("fallback language"), 1);
    // The text looked for ends before the status, so lines with differing statuses are counted
    // together.
    EXPECT_EQ(TakeLogged(" failed to load with status: "), 2);
}

TEST_F(LoadScreensTest, AServiceThatIsActiveAtTheLastLookIsInTimeAndOneThatIsNotIsNamed) {
    SetGranted(true);
    const auto slow = Add("Slow", Status::Complete);
    // Both passes look alike for 4.9 seconds and differ in what follows. The limit must therefore
    // lie between 4.9 and 5.9 seconds after opening. The first screen is not destroyed, so the
    // second pass also shows that it says nothing more.
    for (const bool inTime : {true, false}) {
        // The status stays Complete throughout, which leaves activity alone to decide the outcome.
        slow->active = false;
        OpenLoad();
        RunFor(4.9f);
        EXPECT_THAT(Said(), IsEmpty());
        slow->active = inTime;
        RunFor(1);
        EXPECT_THAT(Said(), ElementsAre(inTime ? "loaded" : "failed"));
    }
    // One message for two passes: the pass that ended in time logged none.
    EXPECT_EQ(TakeLogged("Service activation time exceeded timeout for: Slow"), 1);
}

TEST_F(LoadScreensTest, PermissionsAreAskedForInTurnUntilOneIsRefused) {
    const auto screen = OpenPermission();
    screen->Request();
    // A second call while the first request is unanswered must not send another one.
    screen->Request();
    Reply(0, "DENIED");
    // Still one call after the refusal, so the second Request was ignored and Microphone was not
    // asked for.
    EXPECT_THAT(java.Calls(), SizeIs(1));
    EXPECT_THAT(Said(), ElementsAre("refused"));

    // A refusal ends the round, and a new one starts with the first permission again. Replies
    // count on from the earlier call: 1 is Camera and 2 is Microphone, and "granted" is said after
    // both.
    screen->Request();
    Reply(1, "GRANTED");
    EXPECT_THAT(Said(), IsEmpty());
    Reply(2, "GRANTED");
    EXPECT_THAT(Said(), ElementsAre("granted"));
}

TEST_F(LoadScreensTest, AReplyToAScreenThatHasClosedIsDropped) {
    const auto screen = OpenPermission();
    screen->Request();
    screen->SetEnabled(false);
    screen->SetEnabled(true);
    screen->Request();
    // This answers the request made before the screen was closed. The screen is enabled again and
    // waits for request 1, so a reply matched just by the screen being open would wrongly say
    // "refused".
    Reply(0, "DENIED");
    screen->Object().Destroy();
    Step();
    // The request outlives its screen here, and the callback must cope with the screen being gone.
    Reply(1, "DENIED");
    EXPECT_THAT(Said(), IsEmpty());
}

TEST_F(LoadScreensTest, TheDeniedScreenNoticesAGrantWhenTheAppComesBack) {
    const auto screen = Open<PermissionDenyUIController>(R"(Pelmar.Venturis.PermissionDenyUIController: {
        _requiredPermissions: [Camera], _onNotNowSuccess: {call: Say, with: go}, _onNotNowFail: {call: Say, with: stop},
        _onFocusNowHasPermissions: {call: Say, with: noticed}})");
    // Without the grant the return of focus says nothing and NotNow says "stop". With it, the
    // return says "noticed" and NotNow then says "go".
    for (const bool granted : {false, true}) {
        SetGranted(granted);
        DeviceState::Current().SetFocus(false);
        DeviceState::Current().SetFocus(true);
        Step();
        screen->NotNow();
    }
    EXPECT_THAT(Said(), ElementsAre("stop", "noticed", "go"));
}

} // namespace
