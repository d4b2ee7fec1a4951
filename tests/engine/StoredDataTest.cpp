/*
 * Checks what outlives a run or a fault: settings across restarts, the atomic writes of files
 * beneath them, records read from JSON, and bundles packed into bytes. The fixture supplies a data
 * folder, an engine that RestartEngine closes and starts over the same folder, and a log from
 * which TakeLogged counts matching lines. The tests damage data on purpose, by cutting bytes off,
 * by planting partial files or by killing a writing process, and then look both at what can still
 * be read and at what is reported. Settings reach the disk, and bundle loads complete, by the Step
 * that follows the call.
 */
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
using testing::IsEmpty;

namespace {

using StoredDataTest = Testing::EngineTest;

TEST_F(StoredDataTest, SettingsKeepTheirKindAcrossARestart) {
    StoredSettings::SetInt("level", 3);
    StoredSettings::SetFloat("volume", 1);
    // C3 AB is the UTF-8 form of ë, but FF can occur nowhere in UTF-8. It must come back as the
    // replacement character and not spoil the file for the other settings.
    StoredSettings::SetString("name", "Zo\xC3\xAB \xFF");
    Step();
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
    RestartEngine();
    EXPECT_EQ(StoredSettings::GetInt("level"), 3);
    EXPECT_EQ(StoredSettings::GetFloat("volume"), 1);
    // The float 1 could pass for an integer in JSON. The kind is stored with it, so asking for an
    // Int yields the fallback, -1.
    EXPECT_EQ(StoredSettings::GetInt("volume", -1), -1);
    EXPECT_EQ(StoredSettings::GetString("name"), "Zoë \uFFFD");
}

TEST_F(StoredDataTest, UnreadableSettingsAreSetAsideAndNotOverwritten) {
    // The first text breaks off and does not parse; the second is sound JSON but an array, where
    // settings need an object.
    for (const std::string& damage : {"{\"level\": 3,", "[2]"}) {
        Files::WriteAtomically(folder / "settings.json", AsBytes(damage));
        RestartEngine();
        // The change makes the next Step write the file anew, which would destroy the damaged one
        // had it not been moved away first.
        StoredSettings::SetInt("level", 1);
        Step();
        EXPECT_EQ(TakeLogged("cannot be read"), 1);
    }
    EXPECT_EQ(AsText(Files::Read(folder / "settings.json.unreadable")), "{\"level\": 3,");
    // The second file takes a numbered name, so the first one set aside is still there with its
    // own text.
    EXPECT_EQ(AsText(Files::Read(folder / "settings.json.unreadable-2")), "[2]");
    EXPECT_EQ(StoredSettings::GetInt("level"), 1);

    // A folder in its place can be neither read nor replaced, but the settings last for the run.
    std::filesystem::remove(folder / "settings.json");
    std::filesystem::create_directory(folder / "settings.json");
    Files::WriteAtomically(folder / "settings.json/inside", {});
    RestartEngine();
    StoredSettings::SetInt("level", 2);
    Step();
    EXPECT_EQ(StoredSettings::GetInt("level"), 2);
    EXPECT_EQ(TakeLogged("cannot be read"), 1);
}

[[noreturn]] void SaveForEver() {
    // Runs in the forked child and ends only by SIGKILL. The count differs each round, so every
    // Save has something new to write.
    for (int count = 0;; ++count) {
        StoredSettings::SetInt("count", count);
        StoredSettings::Save();
    }
}

/// Waits, for five seconds at the most, until a write of the settings beside them is under way.
void WaitForAWrite(const std::filesystem::path& folder) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{5};
    while (std::chrono::steady_clock::now() < until) {
        // The writer creates and renames files while this looks through them. With an error code a
        // failed listing just ends this pass and the outer loop begins another, where the throwing
        // forms would end the test.
        std::error_code error;
        for (std::filesystem::directory_iterator entry{folder, error}, end; !error && entry != end;
             entry.increment(error))
            if (entry->path().filename().string().starts_with(Files::PartialPrefix)) return;
        std::this_thread::yield();
    }
}

/// Temporary files of writes, anywhere in the data folder.
std::vector<std::string> Leftovers(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        if (entry.path().filename().string().starts_with(Files::PartialPrefix)) found.push_back(entry.path());
    }
    return found;
}

TEST_F(StoredDataTest, AKillAtAnyMomentLeavesTheSettingsWhole) {
    // The leading :: is needed: inside its own initialiser the bare name would mean this lambda,
    // whose type is not yet known.
    const auto Leftovers = [this] { return ::Leftovers(folder.Path()); };
    int cutShort = 0;
    // A text of 200,000 characters makes a write last long enough for a kill to fall inside it.
    const std::string large(200'000, 'x');
    StoredSettings::SetString("text", large);
    // Kills at chosen moments, then, should a loaded machine have started the writer too late for any of them to fall
    // inside a write, kills as soon as one is under way.
    for (int attempt = 0; attempt < 20 || (cutShort == 0 && attempt < 40); ++attempt) {
        // Does two jobs each round: it reads the settings the last kill left, which must hold the
        // whole text, and it sweeps the partial files, so that a leftover counted below stems from
        // this round's kill.
        RestartEngine();
        ASSERT_EQ(StoredSettings::GetString("text"), large);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never comes back from here, so it cannot run the rest of the test or the
        // fixture's teardown on the parent's folder.
        if (writer == 0) SaveForEver();
        // The first twenty rounds wait 0, 7, 14 and so on up to 133 ms, which spreads the kills
        // over start and writing. The other twenty run only while no kill has hit a write.
        if (attempt < 20)
            std::this_thread::sleep_for(std::chrono::milliseconds{7 * attempt});
        else
            WaitForAWrite(folder.Path());
        kill(writer, SIGKILL);
        // Once the child is reaped nothing writes any more, so the folder holds still for the
        // count.
        waitpid(writer, nullptr, 0);
        if (!Leftovers().empty()) ++cutShort;
    }
    RestartEngine();
    EXPECT_GT(cutShort, 0) << "No kill fell inside a write.";
    EXPECT_THAT(Leftovers(), IsEmpty()) << "The start sweeps what the kills left.";
}

TEST_F(StoredDataTest, ASweepLeavesWhatARunningWriteHolds) {
    // Held open over both sweeps. Its file carries the same prefix as the abandoned ones, so the
    // sweep must tell them apart by more than the name.
    auto write = std::make_unique<Files::PartialFile>(folder / "persistent/deep/a.bin");
    // The partial file lies beside its target, so that the final rename stays within one file
    // system.
    EXPECT_EQ(write->Path().parent_path(), folder / "persistent/deep");
    Files::WriteAtomically(folder / "persistent/deep/.partial-killed", AsBytes("cut short"));
    Files::WriteAtomically(folder / "persistent/.partial-also", {});
    Files::WriteAtomically(folder / "persistent/kept", {});
    Files::WriteAtomically(folder / "elsewhere/.partial-theirs", {});
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "persistent/link");

    // The flag decides whether subfolders are searched. Without it just .partial-also goes; with
    // it .partial-killed in deep goes too. A first sweep that went deep would count 2 and leave 0
    // for the second.
    EXPECT_EQ(Files::SweepLeftovers(folder / "persistent", false), 1);
    EXPECT_EQ(Files::SweepLeftovers(folder / "persistent", true), 1);
    EXPECT_TRUE(std::filesystem::exists(write->Path()));
    EXPECT_TRUE(std::filesystem::exists(folder / "persistent/kept"));
    EXPECT_TRUE(std::filesystem::exists(folder / "elsewhere/.partial-theirs")) << "It follows no link.";
    EXPECT_EQ(Files::SweepLeftovers(folder / "missing", true), 0);

    // Copied first, as the path cannot be asked of the write once reset has destroyed it.
    // Destroying it uncommitted removes the file.
    const std::filesystem::path held = write->Path();
    write.reset();
    EXPECT_FALSE(std::filesystem::exists(held)) << "Never committed.";
}

// The gap between 0 and 4 leaves values such as 2 without a name; EnumName then gives the number.
enum class Mood { Calm, Wild = 4 };

struct Level {
    // The order here is the order in which ToJson writes the fields, whatever order they were read
    // in.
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
    // The unknown key is passed over, a text does not fit the float so speed stays 0.1, and 2.0 is
    // a whole number and fits the int. The speed must also be written as 0.1, not with the digits
    // a float gains when widened to double.
    const auto level =
        Records::FromJson<Level>(R"({"names": ["a"], "extra": {}, "speed": "fast", "mood": 4, "number": 2.0})");
    EXPECT_EQ(Records::ToJson(level), R"({"number":2,"speed":0.1,"mood":4,"names":["a"]})");
    EXPECT_EQ(EnumName(level.mood) + EnumName(Mood{2}), "Wild2");
    // An array in place of an object, a text cut short, and nesting 100,000 deep, which must end
    // in a DataError and not in an exhausted stack.
    for (const std::string& bad : {std::string{"[]"}, std::string{"{"}, std::string(100'000, '[')}) {
        EXPECT_THROW(Records::FromJson<Level>(bad), DataError);
    }
}

TEST_F(StoredDataTest, ABundleFileLoadsByLoosePathsAndADamagedOneDoesNot) {
    const Bytes file = BundleFile::Write(
        "Story", {{"Assets/Texts/Intro.txt", {"TextAsset", {}, ToBytes("Once")}}, {"Assets/Odd.yaml", {"Transform"}}});
    // A zip file keeps its directory at the end, so losing the last 30 bytes makes it unreadable
    // as a whole.
    const auto whole = Bundles::LoadBytes(file), cut = Bundles::LoadBytes({file.begin(), file.end() - 30});
    Step();
    // Both halves must hold: no bundle and a reason given.
    EXPECT_FALSE(cut.Value() || cut.Error().empty());
    ASSERT_THAT(Bundles::Loaded(), testing::ElementsAre(whole.Value()));

    Bundle& bundle = *whole.Value();
    EXPECT_EQ(bundle.Name(), "story");
    // Neither case nor a missing extension matters, and the next line finds the same object by its
    // bare file name.
    const Shared<TextAsset> intro = bundle.Load<TextAsset>("assets/texts/INTRO");
    EXPECT_EQ(bundle.Load<TextAsset>("Intro.txt"), intro);
    // A name that exists but has another type gives null. So does Odd, whose type is a component,
    // and that one is also logged.
    EXPECT_FALSE(bundle.Load<Template>("Intro.txt"));
    EXPECT_FALSE(bundle.Load("Odd"));
    EXPECT_EQ(TakeLogged("Transform is not an asset"), 1);

    Bundles::Unload(whole.Value());
    // The shared pointer keeps the text alive although its bundle is gone.
    EXPECT_EQ(intro->Text(), "Once");
}

TEST_F(StoredDataTest, ABundleOpensOnlyWholeAndItsCheckLoadsEveryAsset) {
    std::string note;
    // Comes to 10,390 bytes, far more than the timeline beside it, which is why the first share
    // reported below is already past one half.
    for (int i = 0; i < 500; ++i) note += fmt::format("line {} of the note\n", i);
    const std::vector<BundleFile::PackedAsset> assets{
        {"Assets/Note.txt", {"TextAsset", {}, ToBytes(note)}},
        {"Assets/Story.timeline", {"Timeline", Data::FromJson(R"({"length": 12})"), {}}}};
    const Bytes file = BundleFile::Write("story", assets);
    std::vector<float> shares;
    EXPECT_TRUE(BundleFile::Open(file, BundleFile::Reading::Whole, [&](float share) { shares.push_back(share); }));
    EXPECT_THAT(shares, testing::ElementsAre(testing::Gt(0.5f), testing::Lt(1.0f), 1));
    EXPECT_TRUE(std::ranges::is_sorted(shares));

    // Each damaged file comes with the words its error must contain. The first is a sound zip with
    // one spoilt entry, so the message has to name the asset as well as the entry.
    const std::pair<Bytes, std::string> damaged[] = {
        {Testing::DamagedEntry(file, "0.bin"), "the asset [Assets/Note.txt] cannot be read: '0.bin' is damaged"},
        {{file.begin(), file.end() - 30}, "not a zip file"},
    };
    // What ships with the app is read only as it is used.
    EXPECT_TRUE(BundleFile::Open(Testing::DamagedEntry(file, "0.bin"), BundleFile::Reading::Manifest));
    for (const auto& [bytes, reason] : damaged) {
        try {
            BundleFile::Open(bytes);
            // Reached only if Open accepts the bytes; otherwise the throw has already left the
            // block.
            ADD_FAILURE() << reason;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(reason));
        }
    }

    const auto check = [](const Bytes& bundle) {
        // With no time allowed, each Step must still get some work done, or the loop would never
        // end. Progress stays below 1 until Step returns true.
        BundleCheck check{BundleFile::Open(bundle)};
        while (!check.Step(std::chrono::microseconds{0})) EXPECT_LT(check.Progress(), 1);
        return check.Error();
    };
    EXPECT_EQ(check(file), "");
    // Every byte of this bundle is intact, so Open accepts it. The length of 1e9 comes to light
    // only when the check loads the asset.
    EXPECT_THAT(
        check(BundleFile::Write(
            "bad", {assets[0], {"Assets/Long.timeline", {"Timeline", Data::FromJson(R"({"length": 1e9})"), {}}}})),
        testing::HasSubstr("the asset [Assets/Long.timeline] cannot be used: 'length' must lie between"));
}

} // namespace
