/*
 * Runs the scanner, collection, briefing, placement and viewer screens on a small set of droid
 * assets. The fixture adds the assets and starts the services that load them, and tests put a
 * droid's status into the stored settings before a screen reads it. SelectedDroid is static and
 * links the screens: a pick in the collection sets it, and a briefing finds its game through it.
 * Loading takes several frames, so tests step before they look for a result, and some close a
 * screen in between.
 */
#include "engine/runtime/StoredSettings.h"
#include "tests/venturis/screens/ScreenTest.h"
#include "venturis/screens/collection/CollectionUIController.h"
#include "venturis/screens/collection/ContinueRelay.h"
#include "venturis/screens/collection/MissionBriefingUIController.h"
#include "venturis/screens/room/PlacementUIController.h"
#include "venturis/screens/room/ViewerUIController.h"
#include "venturis/screens/scan/ScannerUIController.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;
using enum DroidModel::DroidStatus;

namespace {

class DroidScreensTest : public Testing::ScreenTest {
protected:
    // The assets are added before the services are made, and the steps give the data time to load.
    // Ada and Bo share one game, while Secret starts as Hidden and has none.
    DroidScreensTest() {
        for (const std::string name : {"Ada", "Bo"}) {
            AddAsset(name + ".yaml", "{type: Pelmar.Venturis.DroidModel, Game: Game}", "data");
        }
        AddAsset("Secret.yaml", "{type: Pelmar.Venturis.DroidModel, InitialStatus: Hidden}", "data");
        AddAsset("Game.yaml", R"({type: Pelmar.Venturis.GameModel,
            Briefing: {CollectionTop: Plain, CollectionBottom: Missing, Start: Sheet, Success: Sheet}})",
                 "data");
        AddAsset("Assets/Sheet.yaml", "{type: Template, name: Sheet, Pelmar.Venturis.ContinueRelay: {}}", "data");
        AddAsset("Assets/Plain.yaml", "{type: Template, name: Plain}", "data");
        Make("{Pelmar.Venturis.AssetBundleService: {}, Pelmar.Venturis.DataService: {}}");
        Step(3);
    }

    static void Store(const std::string& droid, DroidModel::DroidStatus status) {
        StoredSettings::SetInt("droid." + droid + ".status", static_cast<int>(status));
    }
    // The -1 tells a droid with nothing stored from one whose stored status is 0.
    static int Stored(const std::string& droid) { return StoredSettings::GetInt("droid." + droid + ".status", -1); }
    static bool Shown(std::string_view name) { return Find<SceneObject>(name)->ActiveSelf(); }

    Handle<MissionBriefingUIController> OpenBriefing(std::string_view kind) {
        return Open<MissionBriefingUIController>(fmt::format(R"(Pelmar.Venturis.MissionBriefingUIController: {{{},
            _onBriefingContinue: {{call: Say, with: onward}}, _onBriefingNeedToUnlockDroid: {{call: Say, with: next}}}})",
                                                             kind));
    }
};

TEST_F(DroidScreensTest, AScanCountsOnceAVisitAndNeitherLowersADroidNorRevealsAHiddenOne) {
    Store("Bo", Unlocked);
    const auto scanner = Open<ScannerUIController>(R"(
        Animator: {graph: {parameters: {ScanLineVisible: false}, layers: {only: {states: {idle: {}}}}}},
        Pelmar.Venturis.ScannerUIController: {onScanSuccess: {call: Say, with: found}})");
    scanner->OnTrackingFound();
    scanner->OnTrackingFound();
    Step(4);
    EXPECT_THAT(Said(), ElementsAre("found"));
    // The scan raises Ada to 2, leaves Bo at the 3 stored for Unlocked, and stores nothing for the
    // hidden Secret.
    EXPECT_THAT((std::array{Stored("Ada"), Stored("Bo"), Stored("Secret")}), ElementsAre(2, 3, -1));
    EXPECT_TRUE(scanner->GetComponent<Animator>()->GetBool("ScanLineVisible"));

    scanner->SetEnabled(false);
    scanner->OnTrackingFound();
    EXPECT_THAT(Said(), IsEmpty());
    // Opening the scanner again starts a new visit, so the next find counts once more. The one
    // made while it was closed is lost.
    scanner->SetEnabled(true);
    scanner->OnTrackingFound();
    EXPECT_THAT(Said(), ElementsAre("found"));
}

TEST_F(DroidScreensTest, TheCollectionShowsEachDroidsStatusAndAPickDependsOnIt) {
    const auto collection = Open<CollectionUIController>(R"(
        Pelmar.Venturis.CollectionUIController: {_groupScanRequired: Scan, _groupAccessible: Choose,
          _lockedMap: {Ada: Dark}, _unlockedMap: {Ada: Lit}, _onDroidInteraction: {Unlocked: {call: Say}}},
        children: [{name: Scan, RectTransform: {}}, {name: Choose, RectTransform: {}},
                   {name: Dark, RectTransform: {}}, {name: Lit, RectTransform: {}}])");
    const auto layout = [] { return std::array{Shown("Scan"), Shown("Choose"), Shown("Dark"), Shown("Lit")}; };
    Step(3);
    EXPECT_THAT(layout(), ElementsAre(true, false, true, false));

    collection->SetEnabled(false);
    Store("Ada", Unlocked);
    // The new status was stored while the screen was closed, and enabling it is enough to show the
    // change without another step.
    collection->SetEnabled(true);
    EXPECT_THAT(layout(), ElementsAre(false, true, false, true));
    // Only Unlocked has an action here, and it is given the droid's name, so Ada is said. Bo has
    // no such status but still becomes the selection, while Nobody is no droid and leaves it
    // alone.
    for (const char* name : {"Ada", "Bo", "Nobody"}) collection->DroidInteraction(name);
    EXPECT_THAT(Said(), ElementsAre("Ada"));
    EXPECT_EQ(DroidModel::SelectedDroid, "Bo");
}

TEST_F(DroidScreensTest, OnlyASuccessBriefingLeadsOnToALockedDroid) {
    // Each case holds the briefing type, Bo's status, the word expected and the droid selected
    // afterwards. Only a success with Bo still locked says next and moves the selection from Ada
    // to Bo.
    const std::tuple<const char*, DroidModel::DroidStatus, const char*, const char*> cases[] = {
        {"Start", Locked, "onward", "Ada"}, {"Success", Locked, "next", "Bo"}, {"Success", Unlocked, "onward", "Ada"}};
    for (const auto& [type, other, word, selected] : cases) {
        DroidModel::SelectedDroid = "Ada";
        Store("Bo", other);
        const auto screen = OpenBriefing(std::string{"_type: "} + type);
        Step(8);
        const auto relay = Find<ContinueRelay>();
        relay->Continue();
        screen->SetEnabled(false);
        // The screen is closed by now, so this call must add no second word. The sheet itself goes
        // a step later, which empties the handle.
        relay->Continue();
        EXPECT_THAT(Said(), ElementsAre(word)) << type;
        EXPECT_EQ(DroidModel::SelectedDroid, selected) << type;
        Step();
        EXPECT_FALSE(relay);
    }
}

TEST_F(DroidScreensTest, ABriefingThatArrivesAfterItsVisitIsDropped) {
    DroidModel::SelectedDroid = "Ada";
    // Closes and reopens the screen at 0 to 3 frames into the load, to catch it at different
    // stages. If the first visit's sheet were kept, there would be two relays and not one.
    for (int frames = 0; frames < 4; ++frames) {
        const auto screen = OpenBriefing("_type: Start");
        Step(frames);
        screen->SetEnabled(false);
        screen->SetEnabled(true);
        Step(8);
        EXPECT_THAT(Scenes::FindAll<ContinueRelay>(), SizeIs(1)) << frames;
        // Clears the screen and its sheet away, so the count in the next round starts from
        // nothing.
        screen->Object().Destroy();
        Step();
    }
}

TEST_F(DroidScreensTest, WhatABriefingLacksIsLogged) {
    OpenBriefing("_type: Start");
    Step(8);
    EXPECT_EQ(TakeLogged("no droid is selected"), 1);

    DroidModel::SelectedDroid = "Ada";
    OpenBriefing("_layer: Top");
    OpenBriefing("_layer: Bottom");
    Step(8);
    // Top names Plain, which loads but has no ContinueRelay, and Bottom names Missing, which has
    // no asset. Each gives its own message, and Plain must not stay in the scene.
    EXPECT_EQ(TakeLogged("the briefing for: Game and Collection but there is required ContinueRelay"), 1);
    EXPECT_EQ(TakeLogged("Attempting to load briefing prefab in mission briefing."), 1);
    EXPECT_EQ(TakeLogged("Assets/Missing"), 1);
    EXPECT_FALSE(Scenes::FindObject("Plain"));
}

TEST_F(DroidScreensTest, PlacementWithoutTrackingOrASelectionSkipsThoseSteps) {
    const auto placement = Open<PlacementUIController>(R"(
        Animator: {graph: {parameters: {DoNext: trigger, VideoFeedVisible: 1, VideoFeedNormalColor: true},
                           layers: {only: {states: {idle: {}}}}}},
        Pelmar.Venturis.VideoFeedUIController: {_burnGreyScaleMat: {shader: UI/Default}},
        Pelmar.Venturis.PlacementUIController: {_placementBannerAnim: ., videoFeedUiController: .,
                                                OnObjectPlacedLocked: {call: Say, with: placed}})");
    Step(4);
    placement->OnFoundPlane();
    placement->PlaceObject();
    // With no tracking service and no droid selected, both calls log what they lack and carry on.
    // The placed event stays silent, yet the video feed still leaves its normal colour.
    EXPECT_EQ(TakeLogged("there is no service"), 2);
    EXPECT_EQ(TakeLogged("Unable to locate a selected droid: "), 1);
    EXPECT_EQ(TakeLogged("no droid is selected"), 1);
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_FALSE(placement->GetComponent<Animator>()->GetBool("VideoFeedNormalColor"));
}

TEST_F(DroidScreensTest, TheViewersHintComesAndGoesOnceUnlessTheDroidIsTappedFirst) {
    const auto viewer = Open<ViewerUIController>(R"(
        Pelmar.Venturis.ViewerUIController: {_groupARButtonPanel: Panel, _tapToActivate: Hint},
        children: [
          {name: Panel, Animator: {graph: {parameters: {Visible: false, State: 0}, layers: {only: {states: {idle: {}}}}}}},
          {name: Hint, Animator: {graph: {parameters: {Visible: false}, layers: {only: {states: {idle: {}}}}}}}])");
    EXPECT_TRUE(viewer->ARButtonPanelVisible());
    // The waits add up to 4.9, 5.1, 14.9 and 15.2 seconds, so the hint comes after about 5 seconds
    // and goes about 10 seconds later.
    for (const auto& [seconds, visible] : {std::pair{4.9f, false}, {0.2f, true}, {9.8f, true}, {0.3f, false}}) {
        RunFor(seconds);
        EXPECT_EQ(viewer->InteractBannerVisible(), visible) << seconds;
    }

    viewer->SetEnabled(false);
    EXPECT_FALSE(viewer->ARButtonPanelVisible());
    viewer->SetEnabled(true);
    viewer->OnArObjectInteraction();
    // Six seconds is past the time at which the hint would have come, so the tap must have called
    // it off for this visit.
    RunFor(6);
    EXPECT_FALSE(viewer->InteractBannerVisible());
    EXPECT_EQ(TakeLogged("there is no service"), 2);
}

} // namespace
