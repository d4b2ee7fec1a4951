/*
 * Drives the hub's panels headlessly and checks what they show: the timeline's slots, the
 * collection tray, the instruction booklets and the cinemagraph preview. A case brings the app to
 * a state through the fixture, calls a panel or the app directly, runs game time and then looks at
 * scene objects by name. Time has to run between an action and its check, because snapping, popups
 * and loading go on over frames. Cases within one test build on each other, so their order
 * matters.
 */
#include "engine/device/DeviceState.h"
#include "media/audio/AudioService.h"
#include "shell/bts/UIAsset_CollectionItem.h"
#include "shell/catalogue/ResourceService.h"
#include "shell/panels/CinematicPreviewController.h"
#include "shell/timeline/PelmarButton_Timeline.h"
#include "shell/timeline/TimelineScroller.h"
#include "tests/shell/app/HubTest.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/carousel/PelmarCarousel.h"

using namespace Pelmar;
using namespace Vantel;

namespace {

using HubPanels = Testing::HubTest;

// Slots lie 512 units apart: 300 is 0.59 of a slot and snaps to slot 1 at 512, while 9000 lies
// beyond the list and is held at slot 4, at 2048.
TEST_F(HubPanels, TheTimelineSnapsToASlotAndDescribesItsEntry) {
    struct Case {
        float position;
        int slot;
        const char* title;
    };
    GoTo(MobileAppState::Timeline);
    const Handle<RectTransform> content = Find<TimelineScroller>()->ScrollContent;
    // Half way between two slots the even one wins.
    for (const Case& test : {Case{300, 1, "The Spare Ring"},
                             {256, 0, "The Lamplighters"},
                             {768, 2, "The Long Eclipse"},
                             {9000, 4, "More to come"}}) {
        content->SetAnchoredPosition({0, test.position});
        RunFor(4);
        // The snap only has to come within 4 units of the slot.
        EXPECT_NEAR(content->AnchoredPosition().y, test.slot * TimelineScroller::SlotHeight, 4);
        EXPECT_TRUE(Shows(test.title)) << test.title;
    }
    EXPECT_TRUE(Find<UI::PelmarButton_Timeline>("DumbEnd")->IsInactive());
    EXPECT_TRUE(Find<UI::PelmarButton_Timeline>("Seedfall")->IsDisabled());
}

TEST_F(HubPanels, AShortScreenDropsTheLastRecordEvenOfAnEmptyCatalogue) {
    // The height has to change before the timeline is entered, since the entries checked below are
    // those made for that visit.
    DeviceState::Current().screenHeight = 1920;
    GoTo(MobileAppState::Timeline);
    EXPECT_TRUE(Find<Transform>("Seedfall"));
    EXPECT_FALSE(Find<Transform>("DumbEnd"));

    // The timeline must be left before it can be built again: a request for the state the app is
    // already in is refused.
    GoTo(MobileAppState::Home);
    using Records = std::vector<Shared<ExperienceData>>;
    // Clears the service's own list through its const accessor. With the screen still short,
    // dropping the last record then meets an empty list and must leave a count of zero.
    const_cast<Records&>(Services::Service::Get<Services::ResourceService>()->GetExperiences()).clear();
    GoTo(MobileAppState::Timeline);
    EXPECT_TRUE(Shows("0 / 0"));
}

TEST_F(HubPanels, TheTrayShowsOnlyTheRowsThatBelong) {
    struct Case {
        const char* record;
        int rows;
        float height;
        const char* count;
    };
    // This one collected node is the 1 in "1 / 8". The Orrery's own count stays at 0 of 3, so it
    // must not be counted there.
    Services::ResourceService::CollectNode(Record("Lamplighters")->BtsNodes.at(0));
    Panel_CollectionTray& tray = panels->CollectionTray();
    app->ShowCollectionTray(true);
    for (const Case& test : {Case{"", 3, 1811, "1 / 8"}, {"Orrery", 1, 992, "0 / 3"}, {"Eclipse", 3, 1811, "1 / 8"}}) {
        tray.UpdateVisibleNodes(Record(test.record));
        RunFor(0.4f);
        EXPECT_EQ(std::ssize(Scenes::FindAll<UIAsset_CollectionItem>()), test.rows) << test.record;
        EXPECT_EQ(tray.GetRectTransform()->Height(), test.height);
        EXPECT_TRUE(Shows(test.count));
    }
    // The last case left three rows up, and of these two nodes only the collected one can be
    // pressed.
    EXPECT_FALSE(Find<UI::PelmarButton>("node-lamplighters-keepers")->IsDisabled());
    EXPECT_TRUE(Find<UI::PelmarButton>("node-lamplighters-tower")->IsDisabled());
}

TEST_F(HubPanels, EachBookletDimsTheArrowThatWouldLeadPastAnEnd) {
    struct Case {
        int presses; ///< Of Next; a negative count presses Previous.
        bool previousOff;
        bool nextOff;
    };
    Play();
    for (const auto& [name, content] : {std::pair{"Instructions3DoF", PopupContent::Instructions3DoF},
                                        std::pair{"Instructions6DoF", PopupContent::Instructions6DoF}}) {
        app->ShowPopup(true, content);
        RunFor(1);
        // Both booklets have a child of this name, and a search of the whole scene would return
        // the first match, even an inactive one.
        const Handle<Transform> carousel = Find<Transform>(name)->Find("Carousel");
        const auto carouselOf = carousel->GetComponent<UI::PelmarCarousel>();
        const auto previous = carousel->Find("Previous")->GetComponent<UI::PelmarButton>();
        const auto next = carousel->Find("Next")->GetComponent<UI::PelmarButton>();
        // The cases add up: after 0, 1 and 3 presses in all the last page is up, a fourth press
        // stays there instead of wrapping round, and three back reach the first page.
        for (const Case& test :
             {Case{0, true, false}, {1, false, false}, {2, false, true}, {1, false, true}, {-3, true, false}}) {
            for (int i = 0; i < std::abs(test.presses); ++i) {
                // Calls the carousel itself, so a dimmed button does not stop the press and the
                // carousel has to hold at its ends.
                test.presses > 0 ? carouselOf->ButtonEvt_Next() : carouselOf->ButtonEvt_Previous();
                RunFor(1);
            }
            EXPECT_EQ(previous->IsDisabled(), test.previousOff) << name << " after " << test.presses;
            EXPECT_EQ(next->IsDisabled(), test.nextOff) << name << " after " << test.presses;
        }
        app->HandlePopupClose();
        RunFor(1);
    }
}

TEST_F(HubPanels, WhereARFollowsOnlyTurnsTheBookletsVoiceAsksForNoWalking) {
    Play();
    const auto audio = Services::Service::Get<Services::AudioService>();
    for (const bool turnOnly : {false, true}) {
        // Set before the popup opens, because the first page's voice starts with it.
        app->SetIsArTurnOnly(turnOnly);
        app->ShowPopup(true, PopupContent::Instructions6DoF);
        RunFor(1);
        EXPECT_EQ(audio->IsPlaying(SFX::Instructions6DoFp0Turn), turnOnly);
        // Both clips of a page are checked, so playing the two together fails as well.
        EXPECT_EQ(audio->IsPlaying(SFX::Instructions6DoFp0), !turnOnly);
        Find<Transform>("Instructions6DoF")->Find("Carousel")->GetComponent<UI::PelmarCarousel>()->ButtonEvt_Next();
        RunFor(1);
        EXPECT_EQ(audio->IsPlaying(SFX::Instructions6DoFp1Turn), turnOnly);
        EXPECT_EQ(audio->IsPlaying(SFX::Instructions6DoFp1), !turnOnly);
        app->HandlePopupClose();
        RunFor(1);
    }
}

TEST_F(HubPanels, ACinemagraphLoopsOnlyWhenAllOfItHasLoaded) {
    const Shared<ExperienceData> record = Record("Orrery");
    const std::vector<std::string> two{record->PreviewCinemagraph.at(0), record->PreviewCinemagraph.at(1)};
    const Handle<SceneObject> object = Make(
        "{RectTransform: {}, Image: {}, "
        "Pelmar.CinematicPreviewController: {_videoImage: .}}");
    const auto preview = object->GetComponent<CinematicPreviewController>();
    const auto image = object->GetComponent<Image>();
    RunFor(1);
    // The baseline is taken after a second, when whatever the new object starts by itself has
    // settled.
    const int routines = RoutineCount();

    preview->LoadVideo(two, record->PreviewAudio);
    // No frame runs between loading and unloading, so a load that finishes late must not bring its
    // picture back.
    preview->UnloadAssets();
    RunFor(1);
    EXPECT_FALSE(image->GetSprite());
    // One good picture and one missing one: the image must stay black and no routine may go on
    // waiting for the rest.
    preview->LoadVideo({two.front(), "Nowhere"}, record->PreviewAudio);
    RunFor(1);
    EXPECT_GT(TakeLogged("Nowhere"), 0);
    EXPECT_EQ(image->GetColor(), Color::Black);
    EXPECT_EQ(RoutineCount(), routines);

    preview->LoadVideo(two, record->PreviewAudio);
    RunFor(1);
    EXPECT_EQ(image->GetColor(), Color::White);
    const Shared<Sprite> first = image->GetSprite();
    // A tenth of a second is six frames. Within that the second picture must appear, and within
    // another six the first must return, which shows a loop and not a single pass.
    EXPECT_TRUE(RunUntil([&] { return image->GetSprite() != first; }, 0.1f));
    EXPECT_TRUE(RunUntil([&] { return image->GetSprite() == first; }, 0.1f));
}

} // namespace
