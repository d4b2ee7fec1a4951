/*
 * Checks when an experience plays and when it is held: behind the menu, the tray, the node player
 * and popups, and across a wearable's reconnection. Each test starts an experience, covers it
 * through the same handlers that buttons and Back use, and reads whether it is paused. It also
 * checks that closing and reopening the node player leaves no timer, slide or progress behind, and
 * that banners queue without duplicates. Several checks follow a call without a frame between, so
 * there the effect must be immediate.
 */
#include "engine/canvas/Image.h"
#include "shell/experience/Experience.h"
#include "tests/shell/app/HubTest.h"
#include "ui/buttons/PelmarButton.h"

using namespace Pelmar;
using namespace Vantel;

namespace {

using HubPlayback = Testing::HubTest;

TEST_F(HubPlayback, ThePauseToggleGoesAtTheEndAndComesBackOnReplayAndOnTheNextLoad) {
    const auto toggle = Find<UI::PelmarButton>("PausePlay");
    // Starts close to the end, so that the closing popup comes soon, and gives the toggle one
    // frame to go.
    const auto finish = [&] {
        app->CurrentExperience()->Play(0.995f, false, true);
        ASSERT_TRUE(RunUntil([&] { return app->IsPopupEnabled(); }));
        Step();
        EXPECT_FALSE(toggle->IsVisible());
    };
    Play();
    finish();
    app->ButtonEvt_Popup_Replay();
    Step();
    EXPECT_TRUE(toggle->IsVisible());
    EXPECT_FALSE(toggle->IsToggled());

    finish();
    // The other way back: the experience is left and loaded anew, yet the toggle found at the
    // start is still the one in use.
    app->ButtonEvt_Popup_Timeline();
    Settle();
    Play();
    EXPECT_TRUE(toggle->IsVisible());
}

TEST_F(HubPlayback, AReconnectionDoesNotPlayBehindWhatCoversTheExperience) {
    const WearableDevice device{"Orvik", 1};
    const std::function<void()> covers[] = {
        [&] { app->ToggleHamnav(); },
        [&] { app->ToggleHamnav(), app->ButtonEvt_Hamnav_Instructions(); },
        [&] { app->ShowCollectionTray(true); },
        [&] { app->ShowBts(Record("Lamplighters")->BtsNodes.at(0)); },
    };
    Play();
    // Connected once beforehand, so that the pair of calls in the loop is a true reconnection.
    app->TonvoEvt_Connected(device);
    for (const auto& cover : covers) {
        cover();
        RunFor(0.2f);
        app->TonvoEvt_Disconnected(device);
        app->TonvoEvt_Connected(device);
        // Gives a resume set off by the reconnection time to happen before the pause is checked.
        RunFor(1.1f);
        EXPECT_TRUE(app->CurrentExperience()->Paused());
        // One Back must lift the cover and resume at once, also where the instructions were opened
        // from the menu.
        app->HandleBack();
        EXPECT_FALSE(app->CurrentExperience()->Paused());
    }
    // The count does not matter here. Warnings left in the log would fail the test when the
    // fixture is destroyed.
    TakeLogged("Tonvo");
}

TEST_F(HubPlayback, TheExperienceWaitsUntilBothTheTrayAndItsPlayerAreClosed) {
    Play();
    app->ShowCollectionTray(true);
    app->ButtonEvt_CollectionTray_Bts(Record("Lamplighters")->BtsNodes.at(0));
    RunFor(0.5f);
    // The first Back closes only the player. The tray still covers the experience, so it stays
    // paused until the second.
    app->HandleBack();
    EXPECT_TRUE(app->CurrentExperience()->Paused());
    app->HandleBack();
    EXPECT_FALSE(app->CurrentExperience()->Paused());
}

TEST_F(HubPlayback, NoOtherCoverOpensWhileTheNodePlayerIsComingAndBackSendsItAway) {
    const BtsData node = Record("Lamplighters")->BtsNodes.at(0);
    Play();
    app->ShowBts(node);
    // The player has been asked for but is not visible yet. The menu and the tray must already be
    // refused, or two covers would hold the experience at once.
    app->ToggleHamnav();
    app->ShowCollectionTray(true);
    EXPECT_FALSE(app->IsHamnavVisible());
    EXPECT_FALSE(app->IsCollectionTrayVisible());
    ASSERT_TRUE(RunUntil([&] { return app->IsBtsVisible(); }));
    app->ButtonEvt_Bts_Close();
    RunFor(0.5f);
    EXPECT_FALSE(app->CurrentExperience()->Paused());

    app->ShowBts(node);
    // After a single frame the player is still on its way in, so Back has to cancel an opening and
    // not close something finished.
    Step();
    app->HandleBack();
    RunFor(1);
    EXPECT_FALSE(app->IsBtsVisible());
    EXPECT_FALSE(app->IsInTransition()) << "Back took the player, not the screen";
    EXPECT_TRUE(app->CurrentExperience());
    EXPECT_FALSE(app->CurrentExperience()->Paused());
}

TEST_F(HubPlayback, TheMenuGoesWithTheExperienceAndTheTimelineIsNotEnteredTwice) {
    Play();
    app->ToggleHamnav();
    // Leaves the experience with the menu still open, and nothing closes the menu explicitly.
    app->SetNextState(MobileAppState::Timeline, TransitionStyle::FadeRight);
    Settle();
    EXPECT_FALSE(app->IsHamnavVisible());

    app->ButtonEvt_Hamnav_Timeline();
    Settle();
    EXPECT_EQ(TakeLogged("Already in [Timeline]"), 1);
    EXPECT_FALSE(app->IsInTransition());
    EXPECT_TRUE(Offers("Slot")) << "The timeline keeps its entries";
    app->HandleBack();
    Settle();
    EXPECT_TRUE(Shows("THE SKY IS SPEAKING"));
}

TEST_F(HubPlayback, ANodeWithoutAClipResumesAndOneWithoutPicturesPlays) {
    Play();
    // A copy, so the edits below do not reach the catalogue.
    BtsData node = Record("Lamplighters")->BtsNodes.at(0);
    node.Content.clear();
    app->ShowBts(node);
    RunFor(1);
    EXPECT_GT(panels->Bts().Time01(), 0);
    app->ButtonEvt_Bts_Close();

    node.AudioClip = "Nowhere";
    // Opens again right after the close, with no frame between. A clip that cannot be loaded must
    // end the opening and give the experience back.
    app->ShowBts(node);
    RunFor(0.5f);
    EXPECT_GT(TakeLogged("Nowhere"), 0);
    EXPECT_FALSE(app->IsBtsVisible());
    EXPECT_FALSE(app->CurrentExperience()->Paused());
}

TEST_F(HubPlayback, NothingOfOneOpeningOfThePlayerReachesTheNext) {
    Play();
    const std::vector<BtsData> nodes = Record("Lamplighters")->BtsNodes;
    app->ShowBts(nodes.at(0));
    // The limit is raised from the default 30 seconds because nearly the whole clip has to play.
    ASSERT_TRUE(RunUntil([&] { return panels->Bts().Time01() > 0.99f; }, 60));

    // The first clip's close timer is about to run out, and the closing is about to clear the player.
    app->ButtonEvt_Bts_Close();
    Step(3);
    app->HandleNodeCollection(nodes.at(1), panels->Experience3DoF(), true);
    // Two seconds are enough for the first opening's timer or closing to take the second one down,
    // if either had survived.
    RunFor(2);
    EXPECT_TRUE(app->IsBtsVisible());
    EXPECT_GT(panels->Bts().Time01(), 0);
    EXPECT_TRUE(app->CurrentExperience()->Paused());
    const Handle<Image> progress = Find<Image>("Progress");
    EXPECT_NEAR(progress->Fill(), panels->Bts().Time01(), 0.01f) << "The ring shows how much has been heard";

    const Handle<Transform> slides = Find<Transform>("Slides");
    ASSERT_EQ(slides->ChildCount(), 2);
    const Handle<Transform> top = slides->Child(1);
    // With the two seconds above this makes six: past the first change of slides at five, but
    // short of the next, which would bring the old top slide back up.
    RunFor(4);
    EXPECT_EQ(slides->Child(0), top) << "After five seconds the top slide goes to the bottom";

    app->HandleBack();
    RunFor(1);
    EXPECT_FALSE(app->CurrentExperience()->Paused());
    EXPECT_EQ(slides->ChildCount(), 0);
    EXPECT_EQ(progress->Fill(), 0);
}

TEST_F(HubPlayback, BannersTakeTurnsAndNoneWaitsTwice) {
    using enum BannerContent;
    // Two of the four requests repeat one that is already showing or waiting, and must be dropped.
    for (const BannerContent content : {NoInternet, NoInternet, ContentLocked, ContentLocked}) {
        Start(app->ShowBanner(content));
    }
    RunFor(3.9f);
    EXPECT_TRUE(Shows("NO CONNECTION"));
    RunFor(1);
    EXPECT_TRUE(Shows("STILL LOCKED"));
    app->ButtonEvt_Banner_Dismiss();
    // Had a repeat been queued, its banner would be up by now.
    RunFor(1);
    EXPECT_FALSE(app->IsBannerEnabled());

    panels->Banners().SetSelectedCharacter("character-wick");
    Start(app->ShowBanner(SelectedCharacter));
    RunFor(3);
    panels->Banners().SetSelectedCharacter("character-oru");
    app->OverrideBanner(SelectedCharacter);
    // Six seconds have passed since the first character's banner opened, longer than a banner
    // lasted above, so the override must have started the time afresh.
    RunFor(3);
    EXPECT_TRUE(Shows("Oru"));
}

} // namespace
