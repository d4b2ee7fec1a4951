/*
 * Takes a loading overlay through showing, progress, failure and a new start, and reads the result
 * from the alphas, anchors and texts of its named objects.
 */
#include "bridge/LoadingOverlay.h"
#include "engine/device/DeviceState.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using VantelWrapper::LoadingOverlay;

namespace {

class LoadingOverlayTest : public Testing::EngineTest {
protected:
    LoadingOverlayTest() {
        AddModules({"shared", "bridge"});
        Make("{name: Overlay, include: LoadingOverlay}");
        overlay = Find<LoadingOverlay>();
    }

    static float Alpha(std::string_view name) { return Find<CanvasGroup>(name)->Alpha(); }

    Handle<LoadingOverlay> overlay;
};

TEST_F(LoadingOverlayTest, TheBarAppearsWithProgressAndTheNoticeTakesTheSpinnersPlace) {
    overlay->Show("LOADING");
    RunFor(0.5f);
    EXPECT_EQ(Alpha("Content"), 1);
    EXPECT_EQ(Alpha("Track"), 0);
    overlay->SetProgress(0.4f);
    EXPECT_EQ(Alpha("Track"), 1);
    // Progress is drawn by moving the right anchor: 0.4 puts it at two fifths of the width.
    EXPECT_FLOAT_EQ(Find<RectTransform>("Arrived")->AnchorMax().x, 0.4f);

    // The second round fails an overlay that already shows a notice, and the cause must still
    // change.
    for (const bool online : {true, false}) {
        DeviceState::Current().online = online;
        overlay->Fail();
        RunFor(1);
        EXPECT_EQ(Alpha("Content"), 0);
        EXPECT_EQ(Alpha("Notice"), 1);
        EXPECT_THAT(Find<Text>("Cause")->GetText(), testing::HasSubstr(online ? "Check the connection" : "offline"));
    }

    // Without a bridge there is nothing to close.
    overlay->Close();
    EXPECT_EQ(TakeLogged("to close the module but it does not exist"), 1);

    // Showing it again has to clear what the failure and the progress left behind.
    overlay->Show("CLOSING");
    EXPECT_FALSE(Find<SceneObject>("Notice")->ActiveSelf());
    EXPECT_EQ(Alpha("Track"), 0);
}

} // namespace
