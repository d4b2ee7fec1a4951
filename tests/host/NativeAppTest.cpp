/*
 * Tests what the host app keeps for the game between runs: the trainer's scores, lists in JSON
 * files and donations. Each test works in a temporary folder and often opens a second object on
 * the same file, which stands for the next start of the program. Damaged files and failed writes
 * are made on purpose, since they must never stop the app.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/device/DeviceState.h"
#include "engine/runtime/Files.h"
#include "host/app/Donations.h"
#include "host/app/KeptList.h"
#include "host/app/TrainerProgress.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Folders.h"

using namespace Halcyra;
using namespace Vantel;
using namespace testing;

namespace {

TEST(TrainerProgressTest, TheBestScoreOfEachLevelOutlastsTheProgram) {
    const Testing::TemporaryFolder folder;
    TrainerProgress progress{folder / "progress.json"};
    EXPECT_EQ(progress.Load().ToJson(), "[]");

    progress.Save(
        Data::FromJson(R"({"game_data":[{"phase":1,"level":1,"starScore":4},{"phase":1,"level":2,"starScore":1}]})"));
    progress.Save(Data::FromJson(R"({"level_current":1})"));
    // The scores merge level by level: 0 doesn't replace the 4 of level 1, while 3 replaces the 1
    // of level 2. The save before, which has no game_data, changes nothing.
    progress.Save(
        Data::FromJson(R"({"game_data":[{"phase":1,"level":1,"starScore":0},{"phase":1,"level":2,"starScore":3}]})"));
    EXPECT_EQ(TrainerProgress{folder / "progress.json"}.Load().ToJson(),
              R"([{"phase":1,"level":1,"starScore":4},{"phase":1,"level":2,"starScore":3}])");
}

// The four damages are broken JSON, a file one byte over the limit, a folder in the file's place
// and a pipe, on which a plain read could block forever. Their order matters, as the names checked
// at the end are numbered by it: the first gets no number, the third -3 and the fourth -4.
TEST(KeptListTest, AFileThatCannotBeReadIsSetAsideAndTheListGoesOn) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder / "list.json";
    const std::vector<std::function<void()>> damages{
        [&] { Files::WriteAtomically(file, AsBytes("[{")); },
        [&] { Files::WriteAtomically(file, Bytes(KeptList::MaxFileSize + 1, '[')); },
        [&] { Files::WriteAtomically(file / "inside", {}); },
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
    };
    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        damages[damage]();
        // A list reads its file just once, so each damage needs a new one.
        KeptList list{file};
        EXPECT_EQ(list.Read().ToJson(), "[]") << damage;
        list.Write(Data::List({Data{"kept"}}));
        EXPECT_EQ(AsText(Files::Read(file)), R"(["kept"])") << damage;
        // The list written above would be in the way of the next folder or pipe.
        std::filesystem::remove(file);
    }
    EXPECT_EQ(Files::Read(folder / "list.json.damaged"), ToBytes("[{"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "list.json.damaged-3"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "list.json.damaged-4"));
}

TEST(KeptListTest, TheFileIsReadOnceAndAFailedWriteKeepsTheListForTheRun) {
    const Testing::TemporaryFolder folder;
    Files::WriteAtomically(folder / "list.json", AsBytes(R"(["a"])"));
    KeptList list{folder / "list.json"};
    EXPECT_EQ(list.Read().ToJson(), R"(["a"])");
    Files::WriteAtomically(folder / "list.json", AsBytes(R"(["b"])"));
    // The list in memory wins over a file that was changed behind its back.
    EXPECT_EQ(list.Read().ToJson(), R"(["a"])");

    // A folder that cannot be made stands for a full disk.
    Files::WriteAtomically(folder / "blocked", {});
    // Here "blocked" is a file, so no folder of that name can be made.
    KeptList blocked{folder / "blocked/list.json"};
    EXPECT_NO_THROW(blocked.Write(Data::List({Data{"c"}})));
    EXPECT_EQ(blocked.Read().ToJson(), R"(["c"])");
}

/// The phone's state, which says whether it is online, belongs to an engine.
using DonationsTest = Testing::EngineTest;

TEST_F(DonationsTest, AnInstallCanDonateOnlyToAnActiveCampaignWhileOnlineAndIsRemembered) {
    const Testing::TemporaryFolder folder;
    const std::string me = R"({"uuid":"me"})";
    Donations donations{folder / "donors.json"};
    // Messages that have nothing to do with donations get no answer.
    EXPECT_EQ(donations.Answer("GAME_START", "{}"), std::nullopt);

    donations.SetCampaign(Donations::Campaign::Silent);
    EXPECT_EQ(donations.Answer("ACTIVITY_DONATION", me), std::nullopt);
    donations.SetCampaign(Donations::Campaign::Inactive);
    EXPECT_EQ(donations.Answer("ACTIVITY_DONATION", me),
              R"({"type":"ACTIVITY_DONATION","active":false,"donated":false})");
    donations.SetCampaign(Donations::Campaign::Active);
    DeviceState::Current().online = false;
    // The refused attempts so far must not have been stored, so donated is still false.
    EXPECT_EQ(donations.Answer("ACTIVITY_DONATION", me),
              R"({"type":"ACTIVITY_DONATION","active":true,"donated":false})");
    DeviceState::Current().online = true;
    EXPECT_EQ(donations.Answer("ACTIVITY_DONATION", me),
              R"({"type":"ACTIVITY_DONATION","active":true,"donated":true})");

    // The new object knows the donor from the file alone, and by uuid. It answers although no
    // campaign was set, so Silent is not the initial state.
    Donations later{folder / "donors.json"};
    EXPECT_THAT(later.Answer("ACTIVITY_DONATION_STATUS", me), Optional(HasSubstr(R"("donated":true)")));
    EXPECT_THAT(later.Answer("ACTIVITY_DONATION_STATUS", R"({"uuid":"you"})"),
                Optional(HasSubstr(R"("donated":false)")));
}

} // namespace
