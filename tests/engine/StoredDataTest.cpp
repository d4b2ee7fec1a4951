#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/BundleCheck.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/Records.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/StoredSettings.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;

namespace {

using StoredDataTest = Testing::EngineTest;

TEST_F(StoredDataTest, SettingsKeepTheirKindAcrossARestart) {
    StoredSettings::SetInt("level", 3);
    StoredSettings::SetFloat("volume", 1);
    StoredSettings::SetString("name", "Zo\xC3\xAB \xFF");
    Step();
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
    RestartEngine();
    EXPECT_EQ(StoredSettings::GetInt("level"), 3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1);
    EXPECT_EQ(StoredSettings::GetInt("volume", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("name"), "Zoë \uFFFD");
}

TEST_F(StoredDataTest, UnreadableSettingsAreSetAsideAndNotOverwritten) {
    Files::WriteAtomically(folder / "settings.json", AsBytes("{\"level\": 3,"));
    StoredSettings::SetInt("level", 1);
    Step();
    EXPECT_EQ(AsText(Files::Read(folder / "settings.json.unreadable")), "{\"level\": 3,");
    EXPECT_EQ(TakeLogged("cannot be read"), 1);
}

[[noreturn]] void SaveForEver() {
    for (int count = 0;; ++count) {
        StoredSettings::SetInt("count", count);
        StoredSettings::Save();
    }
}

TEST_F(StoredDataTest, AKillAtAnyMomentLeavesTheSettingsWhole) {
    const std::string large(200'000, 'x');
    StoredSettings::SetString("text", large);
    for (int attempt = 0; attempt < 20; ++attempt) {
        RestartEngine();
        ASSERT_EQ(StoredSettings::GetString("text"), large);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) SaveForEver();
        std::this_thread::sleep_for(std::chrono::milliseconds{7 * attempt});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
}

enum class Mood { Calm, Wild = 4 };

struct Level {
    static void Describe(Type<Level>& type) {
        type.Field("number", &Level::number);
        type.Field("speed", &Level::speed);
        type.Field("mood", &Level::mood);
        type.Field("names", &Level::names);
    }

    int number = 1;
    float speed = 0.1f;
    Mood mood = Mood::Calm;
    std::vector<std::string> names;
};

TEST_F(StoredDataTest, RecordsTakeWhatFitsAndKeepTheirDefaultsForTheRest) {
    const auto level =
        Records::FromJson<Level>(R"({"names": ["a"], "extra": {}, "speed": "fast", "mood": 4, "number": 2.0})");
    EXPECT_EQ(Records::ToJson(level), R"({"number":2,"speed":0.1,"mood":4,"names":["a"]})");
    EXPECT_EQ(EnumName(level.mood) + EnumName(Mood{2}), "Wild2");
    for (const std::string& bad : {std::string{"[]"}, std::string{"{"}, std::string(100'000, '[')}) {
        EXPECT_THROW(Records::FromJson<Level>(bad), DataError);
    }
}

TEST_F(StoredDataTest, ABundleFileLoadsByLoosePathsAndADamagedOneDoesNot) {
    const Bytes file = BundleFile::Write(
        "Story", {{"Assets/Texts/Intro.txt", {"TextAsset", {}, ToBytes("Once")}}, {"Assets/Odd.yaml", {"Transform"}}});
    const auto whole = Bundles::LoadBytes(file), cut = Bundles::LoadBytes({file.begin(), file.end() - 30});
    Step();
    EXPECT_FALSE(cut.Value() || cut.Error().empty());
    ASSERT_THAT(Bundles::Loaded(), testing::ElementsAre(whole.Value()));

    Bundle& bundle = *whole.Value();
    EXPECT_EQ(bundle.Name(), "story");
    const Shared<TextAsset> intro = bundle.Load<TextAsset>("assets/texts/INTRO");
    EXPECT_EQ(bundle.Load<TextAsset>("Intro.txt"), intro);
    EXPECT_FALSE(bundle.Load<Template>("Intro.txt"));
    EXPECT_FALSE(bundle.Load("Odd"));
    EXPECT_EQ(TakeLogged("Transform is not an asset"), 1);

    Bundles::Unload(whole.Value());
    EXPECT_EQ(intro->Text(), "Once");
}

TEST_F(StoredDataTest, ABundleOpensOnlyWholeAndItsCheckLoadsEveryAsset) {
    std::string note;
    for (int i = 0; i < 500; ++i) note += fmt::format("line {} of the note\n", i);
    const std::vector<BundleFile::PackedAsset> assets{
        {"Assets/Note.txt", {"TextAsset", {}, ToBytes(note)}},
        {"Assets/Story.timeline", {"Timeline", Data::FromJson(R"({"length": 12})"), {}}}};
    const Bytes file = BundleFile::Write("story", assets);
    std::vector<float> shares;
    EXPECT_TRUE(BundleFile::Open(file, [&](float share) { shares.push_back(share); }));
    EXPECT_THAT(shares, testing::ElementsAre(testing::Gt(0.5f), testing::Lt(1.0f), 1));
    EXPECT_TRUE(std::ranges::is_sorted(shares));

    const std::pair<Bytes, std::string> damaged[] = {
        {Testing::DamagedEntry(file, "0.bin"), "the asset [Assets/Note.txt] cannot be read: '0.bin' is damaged"},
        {{file.begin(), file.end() - 30}, "not a zip file"},
    };
    for (const auto& [bytes, reason] : damaged) {
        try {
            BundleFile::Open(bytes);
            ADD_FAILURE() << reason;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }

    const auto check = [](const Bytes& bundle) {
        BundleCheck check{BundleFile::Open(bundle)};
        while (!check.Step(std::chrono::microseconds{0})) EXPECT_LT(check.Progress(), 1);
        return check.Error();
    };
    EXPECT_EQ(check(file), "");
    EXPECT_THAT(
        check(BundleFile::Write(
            "bad", {assets[0], {"Assets/Long.timeline", {"Timeline", Data::FromJson(R"({"length": 1e9})"), {}}}})),
        testing::HasSubstr("the asset [Assets/Long.timeline] cannot be used: 'length' must lie between"));
}

} // namespace
