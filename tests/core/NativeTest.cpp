#include <thread>

#include "core/native/NativeFlurry.h"
#include "core/results/NotSupported.h"
#include "core/twins/Native.h"
#include "core/twins/NativePermission.h"
#include "engine/device/DeviceState.h"
#include "engine/reflect/Enum.h"
#include "engine/runtime/StoredSettings.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingJava.h"

using namespace Vantel;
using namespace Pelmar;
using namespace Pelmar::Native;
using testing::ElementsAre;

namespace {

struct NativeTest : Testing::EngineTest {
    NativeTest() { engine->Attach<JavaRuntime>(java); }
    ~NativeTest() override { StopEngine(); }

    auto Recorder() {
        return
            [this](auto type, PermissionStatus status) { answers.push_back(EnumName(type) + " " + EnumName(status)); };
    }
    /// Answers the latest request.
    void Reply(const std::string& message) {
        const auto callback = std::get<std::shared_ptr<JavaCallback>>(java.Calls().back().arguments.at(1));
        callback->Invoke("PermissionRequestCallbackInternal", {message});
    }
    void Reply(std::string_view permission, std::string_view result) {
        Reply(fmt::format(R"({{"permission":"android.permission.{}","grantResult":"{}"}})", permission, result));
    }

    Testing::RecordingJava java;
    std::vector<std::string> answers;
};

TEST_F(NativeTest, OfRepliesOnOtherThreadsOnlyTheFirstCounts) {
    NativePermission::RequestPermission(PermissionTypes::Camera, Recorder());
    EXPECT_THAT(java.Log(), ElementsAre("grantPermission(android.permission.CAMERA, "
                                        "com.pelmarwerk.core.permission.PermissionCallback)"));
    {
        const auto reply = [this] { Reply("CAMERA", "PERMISSION_SUPPRESSED"); };
        const std::jthread first(reply), second(reply);
    }
    EXPECT_THAT(answers, ElementsAre("Camera Suppressed"));
}

TEST_F(NativeTest, AStrangeReplyIsLoggedAndStillAnswers) {
    const auto request = [this] { NativePermission::RequestPermission(PermissionTypes::Storage, Recorder()); };
    request();
    Reply("ACCESS_FINE_LOCATION", "permission_granted");
    request();
    Reply("BODY_SENSORS", "PERMISSION_GRANTED");
    request();
    Reply(R"({"permission":"\uZZZZ"})");
    EXPECT_THAT(answers, ElementsAre("FineLocation Denied", "Unknown Granted", "Unknown Denied"));
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Unhandled permission string : "), 4);

    EXPECT_FALSE(NativePermission::CheckPermission(PermissionTypes::Unknown));
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Unknown Permission"), 1);
}

TEST_F(NativeTest, VenturisLogsTheReplyAndKnowsNoFineLocation) {
    Venturis::NativePermission::RequestPermission(Venturis::PermissionTypes::CoarseLocation, Recorder());
    Reply("ACCESS_FINE_LOCATION", "PERMISSION_GRANTED");
    EXPECT_THAT(answers, ElementsAre("Unknown Granted"));
    EXPECT_EQ(TakeLogged(LogLevel::Info, "grantResult"), 1);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Unhandled permission string : android.permission.ACCESS_FINE"), 1);
}

TEST_F(NativeTest, OtherPlatformsGrantAtOnce) {
    DeviceState::Current().platform = Platform::Editor;
    EXPECT_FALSE(NativePermission::CheckPermission(PermissionTypes::Camera));
    NativePermission::RequestPermission(PermissionTypes::Camera, Recorder());
    EXPECT_TRUE(NativePermission::CheckPermission(PermissionTypes::Camera));
    EXPECT_EQ(StoredSettings::GetInt("Permission.Camera"), 1);

    DeviceState::Current().platform = Platform::IOS;
    EXPECT_TRUE(NativePermission::CheckPermission(PermissionTypes::Storage));
    NativePermission::RequestPermission(PermissionTypes::Storage, Recorder());
    EXPECT_THAT(answers, ElementsAre("Camera Granted", "Storage Granted"));
    EXPECT_TRUE(java.Calls().empty());
}

TEST_F(NativeTest, SavingTellsWhetherItWorked) {
    const char* method = "com.pelmarwerk.core.NativeShare.saveMedia";
    std::vector<bool> results;
    const auto save = [&] {
        NativeShare::SaveMedia("/a.b/c.jpg", MediaType::Image, [&](bool ok) { results.push_back(ok); });
    };
    save();
    java.Answer(method, true);
    save();
    java.Fail(method);
    EXPECT_THROW(save(), JavaException);

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(java.Log().at(0), "saveMedia(/a.b/c.jpg, Halcyra, jpg)");
    EXPECT_EQ(java.OpenHandles(), 0);
}

TEST_F(NativeTest, ArgumentsReachJavaInTheirOrder) {
    NativeShare::ShareMedia("/a.b/c", MediaType::Video, "title", "subject", "body");
    Venturis::NativeShare::ShareMedia("c.mp4", MediaType::Video, "subject", "body");
    NativeNetwork::SetBroadcastReception(false);
    NativeFlurry::Init("key", "IAB", "consent");
    NativeFlurry::EventEnd("play", {"level", "2"});
    EXPECT_THAT(java.Log(), ElementsAre("shareMedia(/a.b/c, , title, subject, body)",
                                        "shareMedia(c.mp4, mp4, Halcyra, subject, body)", "disableBroadcastReception()",
                                        "init(key, IAB, consent)", "eventEnd(play, [level, 2])"));
    EXPECT_THROW(NativeShare::CopyImageToClipboard("c.png"), NotSupported);
}

TEST_F(NativeTest, TheCountryIsCutFromTheLocale) {
    for (const auto& [locale, country] : {std::pair{"en", ""}, {"en_US", "US"}, {"de-DE", "DE"}}) {
        java.Answer("com.pelmarwerk.core.NativeSystem.getDeviceLanguage", std::string(locale));
        EXPECT_EQ(NativeSystem::GetDeviceCountry(), country);
    }
}

} // namespace
