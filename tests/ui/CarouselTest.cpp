/*
 * Plays a four-page carousel with simulated swipes, taps and frames, then checks the texts still
 * visible and the events raised. The fixture builds the canvas, and for the host carousel it
 * writes page changes and swipes into one list of heard words. Reading that list with Heard()
 * empties it, so the order of the checks matters. Settled() runs the clock before it reads the
 * texts, so a check that depends on rest has to come after it. The last test drives the twin
 * carousel from another kit through the same canvas, without listeners.
 */
#include "engine/canvas/Canvases.h"
#include "tests/ui/WidgetTest.h"
#include "ui/buttons/PelmarButton.h"
#include "ui/carousel/PelmarCarousel.h"
#include "ui/twins/PelmarCarousel.h"

namespace {
using namespace Pelmar;
using namespace Vantel;
using testing::ElementsAre;

class Carousels : public Testing::WidgetTest {
public:
    // The doubled braces come out of fmt::format as single ones; the bare pairs take the include
    // and the settings. Page 0 is a whole button, so a press there has something to click, and the
    // digit on a page equals its index.
    void MakeCarousel(std::string_view include, std::string_view settings) {
        MakeCanvas(fmt::format(R"(
- name: Carousel
  include: {}
  RectTransform: {{size: [1000, 1400]}}
  {}
  override:
    Pages:
      children:
        - {{name: Page, include: Widgets/Button, override: {{Label: {{Text: {{text: "0"}}}}}}}}
        - {{RectTransform: {{size: 200}}, Text: {{text: "1"}}}}
        - {{RectTransform: {{size: 200}}, Text: {{text: "2"}}}}
        - {{RectTransform: {{size: 200}}, Text: {{text: "3"}}}}
)",
                               include, settings));
        Step();
    }

    // The listeners are added after the canvas has run its first frame, so events raised during
    // start-up are not recorded. The cast to prebuilt page data is dereferenced without a check,
    // so the pages must come from the canvas.
    Handle<UI::PelmarCarousel> MakeHost(std::string_view settings = "") {
        MakeCarousel("Widgets/Carousel", fmt::format("Pelmar.UI.PelmarCarousel: {{{}}}", settings));
        const auto carousel = Find<UI::PelmarCarousel>();
        carousel->OnElementBroughtToFront.Add([this](const UI::PelmarCarousel::PageData& page) {
            _heard.push_back(fmt::format("page {}", page.As<PelmarCarousel_PrebuiltPageData>()->Index));
        });
        Listen(carousel->Evt_SwipeLeft, "back");
        Listen(carousel->Evt_SwipeRight, "forward");
        return carousel;
    }

    /// What can be read once it has come to rest.
    std::vector<std::string> Settled() {
        RunFor(2.5f);
        return Canvases::VisibleTexts();
    }
};

TEST_F(Carousels, ALongSwipeFromAButtonTurnsThePageWithoutClicking) {
    MakeHost();
    Listen(Find<UI::PelmarButton>("Page")->OnUp, "click");
    Tap("Page");
    EXPECT_EQ(Heard(), "click");

    // The button travels with the finger, so it is still under it at the release.
    Swipe(CentreOf("Page") + Vec2{200, 0}, {-300, 0}, 6);
    EXPECT_THAT(Settled(), ElementsAre("1"));
    EXPECT_EQ(Heard(), "page 1, forward");
    EXPECT_FLOAT_EQ(Find<Transform>("Indicator-1")->LocalScale().x, 1.5f);
    EXPECT_FLOAT_EQ(Find<Transform>("Indicator-0")->LocalScale().x, 1);

    // The same 300 units back, but over 60 steps instead of 6: the carousel returns to page 1 and
    // raises neither a page nor a swipe event.
    Swipe(CentreOf("Carousel"), {300, 0}, 60);
    EXPECT_THAT(Settled(), ElementsAre("1")) << "too short and too slow";
    EXPECT_EQ(Heard(), "");
}

TEST_F(Carousels, ArrowsGoRoundBothWaysWithoutSwipeEvents) {
    MakeHost("IsBookEnded: false");
    for (const std::string page : {"1", "2", "3", "0", "1"}) {
        Tap("Next");
        EXPECT_THAT(Settled(), ElementsAre(page));
        EXPECT_EQ(Heard(), "page " + page);
    }
    // From page 1 the way back wraps from 0 to 3, just as the way forward wrapped from 3 to 0.
    for (const std::string page : {"0", "3", "2", "1"}) {
        Tap("Previous");
        EXPECT_THAT(Settled(), ElementsAre(page));
        EXPECT_EQ(Heard(), "page " + page);
    }
}

TEST_F(Carousels, ItAdvancesByItselfAndWaitsTwiceAsLongAfterADrag) {
    MakeHost("AutoCycleTime: 2");
    RunFor(3);
    EXPECT_EQ(Heard(), "page 1");
    // The drag goes straight up, so it turns no page, yet it restarts the wait at twice 2 seconds.
    // Nothing is heard after 3.9 seconds, and page 2 has come by 4.9.
    Swipe(CentreOf("Carousel"), {0, 100}, 5);
    RunFor(3.9f);
    EXPECT_EQ(Heard(), "");
    RunFor(1);
    EXPECT_EQ(Heard(), "page 2");
}

TEST_F(Carousels, StartingOverLeavesNothingStale) {
    const auto carousel = MakeHost("IndicatorSpriteOff: Sprites/Dot");
    for (const int page : {1, 0, 3, 2}) {
        carousel->SetFrontToPageX(page);
        EXPECT_THAT(Settled(), ElementsAre(std::to_string(page)));
    }
    // Four pages have the indices 0 to 3, so 4 is the first one refused. The tap that follows
    // leads from 2 to 3, which shows that the refused call left the front page alone.
    EXPECT_THROW(carousel->Init(4), std::out_of_range);

    Tap("Next");
    EXPECT_THAT(Settled(), ElementsAre("3"));
    carousel->Object().SetActive(false);
    carousel->Object().SetActive(true);
    EXPECT_THAT(Settled(), ElementsAre("0"));
    EXPECT_EQ(carousel->GetFrontElement()->Name(), "carousel-element-1");
    EXPECT_FLOAT_EQ(Find<Transform>("Indicator-3")->LocalScale().x, 1);

    carousel->ClearCarousel();
    EXPECT_THAT(Settled(), testing::IsEmpty());
    EXPECT_EQ(Find<Transform>("Dots")->ChildCount(), 0);
}

TEST_F(Carousels, NoSpacingAndAFrameOfNoTimeDoNoLastingHarm) {
    const auto carousel = MakeHost("PageSpacing: 0");
    Step();
    carousel->PageSpacing = 900;
    IDragHandler& handler = *carousel;
    // The drag must directly follow this frame, so that the carousel handles it while the last
    // frame lasted 0 seconds. Moving 600 of the 900 units of spacing then has to end on page 1 and
    // not on a place that is no number.
    engine->Step(0);
    handler.HandleDrag({.Delta = {-600, 0}});
    EXPECT_THAT(Settled(), ElementsAre("1"));
}

TEST_F(Carousels, TheTwinStopsAtItsEndsAndFadesTheArrowThere) {
    MakeCarousel("Widgets/Venturis/Carousel", "");
    EXPECT_THAT(Controls(), ElementsAre("Page", "Next"));
    for (const char* page : {"1", "2", "3", "3"}) {
        Swipe(CentreOf("Carousel") + Vec2{300, 400}, {-600, 0}, 10);
        EXPECT_THAT(Settled(), ElementsAre(page));
    }
    EXPECT_THAT(Controls(), testing::Not(testing::Contains("Next")));
    // Starting on the arrow shows that a button hands the drag on. The result is 2 and not 1, so
    // the arrow did not click as well.
    Swipe(CentreOf("Previous"), {600, 0}, 10);
    EXPECT_THAT(Settled(), ElementsAre("2"));
}

} // namespace
