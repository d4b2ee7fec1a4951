/*
 * Loads a small catalogue of experiences from assets made in memory and checks its lookups, its
 * failures and the progress it keeps across a restart. Load writes the assets, creates the
 * services on one object, runs the loading routine to its end and returns the reported error.
 * Tests vary the configuration or the records through its two arguments, and then query the
 * catalogue or collect nodes through static calls.
 */
#include "content/localization/LocalizationService.h"
#include "engine/java/JavaRuntime.h"
#include "shell/catalogue/ResourceService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingJava.h"

using namespace Vantel;
using namespace Pelmar;
using Services::ResourceService;

namespace {

// The order here is the order of the loaded list, so Record(0) is A, Record(1) is B and Record(2)
// is C.
constexpr const char* Records = R"(
type: Pelmar.AssetsData
Experiences: [A, B, C, Never]
NarrativeCinematic: [Frame]
)";

class CatalogueTest : public Testing::EngineTest {
public:
    /// Answers the kind of error that was reported.
    ErrorType Load(std::string_view config = R"({"a": 1})", std::string_view records = Records) {
        engine->Attach<JavaRuntime>(java);
        const auto add = [&](const std::string& path, std::string_view text) {
            AddAsset("Assets/" + path, text, "hub");
        };
        add("ConfigData.yaml", "{type: Pelmar.ConfigData, Config: Config, Languages: [One, Two]}");
        add("Config.json", config);
        add("One.json", R"({"language-code": "en-us", "one": "Hello"})");
        // Both tables carry the same language code, and this entry refers to a key of the other
        // one. "Hello again" can therefore come out only if the tables are merged before the
        // reference is resolved.
        add("Two.json", R"({"language-code": "en-us", "two": "<one> again"})");
        // Empty records leave the asset out altogether, which stands for a missing file rather
        // than an empty one.
        if (!records.empty()) add("AssetsData.yaml", records);
        add("A.yaml", "{type: Pelmar.ExperienceData, BtsNodes: [{Tag: a1}, {Tag: a2}]}");
        add("B.yaml", "{type: Pelmar.ExperienceData, RequiredNodesToUnlock: 3}");
        add("C.yaml", "{type: Pelmar.ExperienceData, RequiredNodesToUnlock: 3, BtsNodes: [{Tag: c1}]}");
        add("Never.yaml", "{type: Pelmar.ExperienceData, RequiredNodesToUnlock: 999}");
        catalogue = Make(R"(
            Pelmar.Services.AssetBundleService: {}
            Pelmar.Services.AssetService: {}
            Pelmar.Services.LocalizationService: {}
            Pelmar.Services.ResourceService: {})")
                        ->GetComponent<ResourceService>();

        ErrorType failure = ErrorType::None;
        catalogue->Initialize();
        // The callback writes to a local variable by reference, which holds because Finish
        // completes the routine before Load returns.
        Finish(catalogue->LoadDataFiles({}, [&](const Error& error) { failure = error.ErrorType; }));
        return failure;
    }

    // Members are destroyed before the base class, so the engine has to stop here, while the
    // attached `java` still exists.
    ~CatalogueTest() override { StopEngine(); }

    Shared<ExperienceData> Record(std::size_t index) const { return catalogue->GetExperiences().at(index); }

    Testing::RecordingJava java;
    Handle<ResourceService> catalogue;
};

TEST_F(CatalogueTest, LoadsRecordsAndMergesTheTablesOfALanguage) {
    ASSERT_EQ(Load(), ErrorType::None);
    EXPECT_EQ(Find<Services::LocalizationService>()->Get("two"), "Hello again");
    TakeLogged("Switching to Default language");
    EXPECT_THAT(catalogue->GetNarrativeAssets().NarrativeAssets, testing::ElementsAre("Frame"));
    // The total is a1, a2 and c1. B and Never have no nodes and add nothing.
    EXPECT_EQ(catalogue->GetTotalNodesToCollect(), 3);
    // The index is not the position in the list: B, which has no nodes, shares 0 with A, and C,
    // third in the list, gets 1.
    EXPECT_EQ(catalogue->GetExperienceDataIdx(Record(0)), 0);
    EXPECT_EQ(catalogue->GetExperienceDataIdx(Record(1)), 0);
    EXPECT_EQ(catalogue->GetExperienceDataIdx(Record(2)), 1);
    EXPECT_EQ(catalogue->GetBtsNodeExperience({.Tag = "c1"}), Record(2));

    // An unknown tag gives null and a null record gives -1. Together the two lookups log one "not
    // found" error.
    EXPECT_FALSE(catalogue->GetBtsNodeExperience({.Tag = "none"}));
    EXPECT_EQ(catalogue->GetExperienceDataIdx({}), -1);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "not found"), 1);
}

TEST_F(CatalogueTest, TheBuildRefusesACatalogueWithoutTheServicesThatItLoadsThrough) {
    // This object has no other services beside it, so Check must throw and name the one it needs.
    // The catalogue from Load sits with all of them and passes.
    const auto alone = Make("Pelmar.Services.ResourceService: {}")->GetComponent<ResourceService>();
    EXPECT_THAT([&] { alone->Check(); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("needs a Pelmar.Services.AssetService")));
    ASSERT_EQ(Load(), ErrorType::None);
    TakeLogged("Switching to Default language");
    EXPECT_NO_THROW(catalogue->Check());
}

TEST_F(CatalogueTest, AConfigurationWithoutFieldsFailsTheLoad) {
    // An empty object is valid JSON but is still reported as BadJSON, and no record is loaded
    // after that.
    EXPECT_EQ(Load("{}"), ErrorType::BadJSON);
    EXPECT_TRUE(catalogue->GetExperiences().empty());
}

TEST_F(CatalogueTest, MissingRecordsAreLoggedAndFailTheLoad) {
    EXPECT_EQ(Load(R"({"a": 1})", ""), ErrorType::DoesNotExist);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "AssetsData"), 1);
    // With nothing loaded, the search for the next unlock answers null.
    EXPECT_FALSE(catalogue->GetNextExperienceUnlock());
}

TEST_F(CatalogueTest, NodesUnlockEntriesAndCompleteAnExperienceOnceAcrossRestarts) {
    Load();
    ResourceService::CollectNode({.Tag = "a1"});
    EXPECT_FALSE(ResourceService::CollectedAllNodesInExperience(Record(0)));
    ResourceService::CollectNode({.Tag = "a2"});
    EXPECT_TRUE(ResourceService::CollectedAllNodesInExperience(Record(0)));
    // Two nodes are collected and B asks for 3, so it is the first entry still locked.
    EXPECT_EQ(catalogue->GetNextExperienceUnlock(), Record(1));
    Step();

    RestartEngine();
    Load();
    EXPECT_EQ(catalogue->GetTotalNodesCollected(), 2);
    // Both nodes of A remain collected after the restart, as the total of 2 shows, yet its
    // completion was already reported once and is not reported again.
    EXPECT_FALSE(ResourceService::CollectedAllNodesInExperience(Record(0)));
    ResourceService::CollectNode({.Tag = "c1"});
    // The third node reaches the 3 that B and C ask for. Never, with its 999, is still locked but
    // is not offered as the next unlock.
    EXPECT_FALSE(catalogue->GetNextExperienceUnlock());
}

} // namespace
