#include <gmock/gmock.h>

#include "engine/runtime/Files.h"
#include "host/app/Donations.h"
#include "host/app/TrainerProgress.h"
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
    progress.Save(
        Data::FromJson(R"({"game_data":[{"phase":1,"level":1,"starScore":0},{"phase":1,"level":2,"starScore":3}]})"));
    EXPECT_EQ(TrainerProgress{folder / "progress.json"}.Load().ToJson(),
              R"([{"phase":1,"level":1,"starScore":4},{"phase":1,"level":2,"starScore":3}])");
}

TEST(TrainerProgressTest, ADamagedFileIsSetAside) {
    const Testing::TemporaryFolder folder;
    Files::WriteAtomically(folder / "progress.json", AsBytes("[{"));
    EXPECT_EQ(TrainerProgress{folder / "progress.json"}.Load().ToJson(), "[]");
    EXPECT_EQ(Files::Read(folder / "progress.json.damaged"), ToBytes("[{"));
}

TEST(DonationsTest, AnInstallCanDonateOnlyToAnActiveCampaignAndIsRemembered) {
    const Testing::TemporaryFolder folder;
    const std::string me = R"({"uuid":"me"})";
    Donations donations{folder / "donors.json"};
    EXPECT_EQ(donations.Answer("GAME_START", "{}"), std::nullopt);

    donations.SetCampaign(Donations::Campaign::Silent);
    EXPECT_EQ(donations.Answer("ACTIVITY_DONATION", me), std::nullopt);
    donations.SetCampaign(Donations::Campaign::Inactive);
    EXPECT_EQ(donations.Answer("ACTIVITY_DONATION", me),
              R"({"type":"ACTIVITY_DONATION","active":false,"donated":false})");
    donations.SetCampaign(Donations::Campaign::Active);
    EXPECT_EQ(donations.Answer("ACTIVITY_DONATION", me),
              R"({"type":"ACTIVITY_DONATION","active":true,"donated":true})");

    Donations later{folder / "donors.json"};
    EXPECT_THAT(later.Answer("ACTIVITY_DONATION_STATUS", me), Optional(HasSubstr(R"("donated":true)")));
    EXPECT_THAT(later.Answer("ACTIVITY_DONATION_STATUS", R"({"uuid":"you"})"),
                Optional(HasSubstr(R"("donated":false)")));
}

} // namespace
