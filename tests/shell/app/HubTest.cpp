/*
 * Starts the real hub scene from its built bundles and gives tests the means to steer it and to
 * read what is on screen. The constructor prepares the device, loads the scene and dismisses the
 * first popup; after that, the navigation helpers trigger a change and wait in Settle until the
 * app is at rest.
 */
#include "tests/shell/app/HubTest.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/canvas/Canvases.h"
#include "engine/device/DeviceState.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Strings.h"
#include "shell/catalogue/ResourceService.h"

using namespace Pelmar;
using namespace Vantel;

namespace Testing {

HubTest::HubTest() {
    engine->Attach<JavaRuntime>(java);
    java.Answer("com.pelmarwerk.core.NativeSystem.getDeviceLanguage", std::string{"en_US"});
    // Language, connection and bundles are set before the scene loads, since its objects may read
    // them as they start.
    DeviceState::Current().online = false;
    Bundles::SetPackage(BundleFile::Open(Files::Read(BuildFolder() / "package.vantel3d")));
    Bundles::Add(BundleFile::Open(Files::Read(BuildFolder() / "bundles/android/hub.vantel3d")));
    Scenes::Load("Hub");
    Step();

    app = Find<MobileApp>();
    panels = Find<PanelRefs>();
    // EXPECT is used because ASSERT returns from its function, which a constructor does not allow.
    EXPECT_TRUE(RunUntil([this] { return app->IsPopupEnabled(); }));
    app->ShowPopup(false);
    TakeLogged("IDFA Not supported");
}

Shared<ExperienceData> HubTest::Record(std::string_view name) {
    for (const auto& record : Services::Service::Get<Services::ResourceService>()->GetExperiences()) {
        if (record->Name() == name) return record;
    }
    // An unknown name gives null, which Preview passes on unchecked.
    return {};
}

bool HubTest::Shows(std::string_view text) {
    // Part of a visible text is enough here, whereas Offers compares the whole object name.
    return std::ranges::any_of(Canvases::VisibleTexts(),
                               [&](const std::string& shown) { return Strings::Contains(shown, text); });
}

bool HubTest::Offers(std::string_view control) {
    return std::ranges::any_of(Canvases::ReachableControls(),
                               [&](const auto& reachable) { return reachable.object->Name() == control; });
}

void HubTest::Settle() {
    // A failed ASSERT leaves only this function, so after a timeout the caller carries on with the
    // failure recorded.
    ASSERT_TRUE(RunUntil([this] { return !app->IsInTransition() && !app->IsForegroundEnabled(); }));
    Step(2);
}

void HubTest::GoTo(MobileAppState state) {
    app->SetNextState(state, TransitionStyle::Hidden);
    Settle();
}

void HubTest::Preview(std::string_view record) {
    app->ButtonEvt_Timeline_Experience(Record(record));
    Settle();
}

void HubTest::Play(std::string_view record) {
    // The flag is set before the preview opens, and the start button is pressed only once the
    // preview has settled.
    app->SetRan3DoFExperience(true);
    Preview(record);
    app->ButtonEvt_Preview_3DoF_Start();
    Settle();
}

} // namespace Testing
