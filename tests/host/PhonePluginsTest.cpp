/*
 * Calls the game's native classes for permissions, sharing and system settings, and lets the
 * host's simulated phone answer in place of Java. Calls go from these classes through the attached
 * JavaRuntime to the plugins, which keep their state in the test's folder. A new phone, or a host
 * process, on the same folder therefore sees what an earlier one stored.
 */
#include "core/native/NativePermission.h"
#include "core/native/NativeShare.h"
#include "core/native/NativeSystem.h"
#include "engine/device/DeviceState.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Workers.h"
#include "host/Output.h"
#include "host/java/HostJava.h"
#include "host/phone/PhonePlugins.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HostRun.h"

using namespace Vantel;
using namespace Pelmar::Native;
using Answer = Halcyra::PhonePermissions::Answer;

namespace {

struct PhonePluginsTest : Testing::EngineTest {
    PhonePluginsTest() { engine->Attach<JavaRuntime>(java); }
    ~PhonePluginsTest() override { StopEngine(); }

    // The answer comes on another thread and is written to a local, so it has to arrive by the end
    // of the step. Without an answer, Unknown is returned.
    PermissionStatus Request(PermissionTypes type) {
        auto reply = PermissionStatus::Unknown;
        NativePermission::RequestPermission(type, [&](PermissionTypes, PermissionStatus status) {
            EXPECT_FALSE(Workers::OnMainThread());
            reply = status;
        });
        Step();
        return reply;
    }

    Halcyra::Output output;
    Halcyra::HostJava java{output};
    // An optional, so that a test can replace the phone as a restart would. It uses java, which
    // uses output, so the three must be declared in this order.
    std::optional<Halcyra::PhonePlugins> phone{std::in_place, folder.Path(), java};
};

TEST_F(PhonePluginsTest, TheUserAllowsUnlessToldOtherwiseAndThePhoneRemembers) {
    phone->Permissions().AnswerNextRequest("camera", Answer::Deny);
    phone->Permissions().AnswerNextRequest("storage", Answer::Never);
    EXPECT_EQ(Request(PermissionTypes::Camera), PermissionStatus::Denied);
    EXPECT_FALSE(NativePermission::CheckPermission(PermissionTypes::Camera));
    // The prepared Deny held for one request only; this one falls back to the default and is
    // granted.
    EXPECT_EQ(Request(PermissionTypes::Camera), PermissionStatus::Granted);
    // Never outlasts its request, and the restart below too.
    EXPECT_EQ(Request(PermissionTypes::Storage), PermissionStatus::Suppressed);

    phone.emplace(folder.Path(), java);
    EXPECT_TRUE(NativePermission::CheckPermission(PermissionTypes::Camera));
    EXPECT_EQ(Request(PermissionTypes::Storage), PermissionStatus::Suppressed);
}

TEST_F(PhonePluginsTest, AScriptGrantsAPermissionForLaterRuns) {
    Testing::HostRun run{folder.Path()};
    ASSERT_TRUE(run.Do("phone location granted\nphone microphone allow\nphone space 10")) << run.Errors();
    ASSERT_EQ(run.Finish(), 0);
    // This phone was built before the script ran, so it must look at the stored permissions
    // afterwards. Allowing the microphone only prepares the answer to a request, and nobody made
    // one.
    EXPECT_TRUE(NativePermission::CheckPermission(PermissionTypes::FineLocation));
    EXPECT_FALSE(NativePermission::CheckPermission(PermissionTypes::Microphone));
}

TEST_F(PhonePluginsTest, MediaIsCopiedToTheGalleryWhileThereIsRoom) {
    const auto save = [this](const char* name) {
        bool saved = false;
        NativeShare::SaveMedia((folder / name).string(), MediaType::Image, [&](bool result) { saved = result; });
        // The callback has to run before SaveMedia returns, as its result is handed back at once.
        return saved;
    };
    Files::WriteAtomically(folder / "a.jpg", AsBytes("photo"));
    EXPECT_TRUE(save("a.jpg"));
    EXPECT_TRUE(save("a.jpg"));
    // The second copy gets a number instead of overwriting the first.
    EXPECT_EQ(AsText(Files::Read(folder / "gallery/a (2).jpg")), "photo");
    EXPECT_FALSE(save("missing.jpg"));

    // The photo has 5 bytes and so doesn't fit, while a request for exactly 4 does.
    phone->SetFreeSpace(4);
    EXPECT_TRUE(NativeShare::IsSpaceAvailable(4));
    EXPECT_FALSE(save("a.jpg"));
}

TEST_F(PhonePluginsTest, TheLanguageIsSpeltAsJavaSpellsIt) {
    DeviceState::Current().language = "de-AT";
    EXPECT_EQ(NativeSystem::GetDeviceLanguage(), "de_AT");
}

} // namespace
