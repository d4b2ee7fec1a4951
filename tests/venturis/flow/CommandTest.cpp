/*
 * Runs state machine commands inside a real animator and checks what they leave in its parameters,
 * the stored settings, the services and the loaded scenes. `Run` builds a machine whose first
 * state carries the commands given as YAML, and steps once so that they have been entered when it
 * returns. A test then changes parameters or the world around the machine, steps on and reads the
 * outcome. What must outlive a machine goes through `StoredSettings`, which also survives
 * `RestartEngine`.
 */
#include "bridge/twins/AnalyticsService.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/StoredSettings.h"
#include "tests/support/EngineTest.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace {

class CommandTest : public Testing::EngineTest {
protected:
    /// A machine whose first state carries the commands, and which leaves it for good on `Leave`.
    Handle<Animator> Run(std::string_view commands) {
        // The text passes through `fmt::format`, so a literal brace is doubled and the single pair
        // takes the commands. They land in a YAML list, which is why callers put commas between
        // them.
        const auto object = Make(fmt::format(R"(
            Animator:
              graph:
                parameters: {{Flag: false, Count: 0, Share: 0.0, Other: 0, AreServicesReady: false, Leave: trigger}}
                layers:
                  flow:
                    states:
                      first: {{behaviours: [{}], next: {{second: Leave}}}}
                      second: {{}})",
                                             commands));
        const auto flow = object->GetComponent<Animator>();
        Step();
        return flow;
    }

    // `Gone` is no parameter of the machine and `Other` is one that is not listed, so neither may
    // turn up in the settings.
    static constexpr const char* Keep =
        "{type: Pelmar.Venturis.PersistentParameters, _parameters: [Flag, Count, Share, Gone]}";
};

TEST_F(CommandTest, SettersWriteInOrderAndTheConditionalOneOnlyWhenItsBoolHolds) {
    // The first conditional runs while Flag is still false, so Other stays 0. The second comes
    // after Flag was set, so Count becomes 7. Leave is set and reset within the same entry, before
    // the machine can act on it, and the state stays `first`.
    const auto flow =
        Run("{type: Pelmar.Venturis.SetIntegerConditional, Name: Other, BoolKey: Flag, ValueTrue: 5},"
            "{type: Pelmar.Venturis.SetBoolean, Name: Flag, Value: true},"
            "{type: Pelmar.Venturis.SetIntegerConditional, Name: Count, BoolKey: Flag, ValueTrue: 7},"
            "{type: Pelmar.Venturis.SetFloat, Name: Share, Value: 0.25},"
            "{type: Pelmar.Venturis.SetTrigger, Name: Leave},"
            "{type: Pelmar.Venturis.ResetTrigger, Name: Leave}");
    Step(2);
    EXPECT_EQ(flow->GetInt("Other"), 0);
    EXPECT_EQ(flow->GetInt("Count"), 7);
    EXPECT_EQ(flow->GetFloat("Share"), 0.25f);
    EXPECT_EQ(flow->CurrentState(), "first");
}

TEST_F(CommandTest, KeptParametersComeBackInTheNextRunAndAreSavedAsTheMachineIsDestroyed) {
    auto flow = Run(Keep);
    flow->SetBool("Flag", true);
    flow->SetInt("Other", 9);
    flow->SetFloat("Share", 0.5f);
    Step();
    // Changed after the last step and just before the machine is disabled and destroyed, so
    // finding 3 in the next run shows that saving reads the latest value even from a disabled
    // machine.
    flow->SetInt("Count", 3);
    flow->SetEnabled(false);
    flow->Object().Destroy();
    Step(2);
    EXPECT_EQ(StoredSettings::GetString("Flag"), "True");
    EXPECT_FALSE(StoredSettings::Has("Other") || StoredSettings::Has("Gone"));

    RestartEngine();
    flow = Run(Keep);
    // The graph starts these at false, 0 and 0.0, so the values can only have come from the
    // settings.
    EXPECT_TRUE(flow->GetBool("Flag"));
    EXPECT_EQ(flow->GetInt("Count"), 3);
    EXPECT_EQ(flow->GetFloat("Share"), 0.5f);
}

TEST_F(CommandTest, AKeptBoolThatDoesNotParseIsSkippedAndTheOthersStillLoad) {
    StoredSettings::SetString("Flag", "perhaps");
    StoredSettings::SetInt("Count", 4);
    const auto flow = Run(Keep);
    Step(2);
    EXPECT_EQ(TakeLogged(LogLevel::Error, "[Flag]"), 1);
    EXPECT_EQ(StoredSettings::GetInt("Count"), 4);
    EXPECT_EQ(flow->GetInt("Count"), 4);
}

TEST_F(CommandTest, ATriggerCannotBeKept) {
    Run("{type: Pelmar.Venturis.PersistentParameters, _parameters: [Leave]}")->Object().Destroy();
    Step();
    EXPECT_GE(TakeLogged("Trigger is not a supported persistent parameter."), 1);
}

// Stays in its loading phase until a test sets `ready`, which lets the test choose the frame in
// which it finishes.
class SlowService final : public Service {
public:
    bool ready = false;

private:
    Routine Load() override {
        co_await Until{[this] { return ready; }};
    }
    void Setup() override {}
    void Cleanup() override {}
};

TEST_F(CommandTest, OnlyTheServicesThatWereThereOnEntryAreWaitedFor) {
    const auto early = SceneObject::Create("Early")->AddComponent<SlowService>();
    const auto flow = Run("{type: Pelmar.Venturis.AreServicesReady}");
    // Added after the state was entered and never made ready. If it were waited for as well, the
    // parameter would stay false to the end.
    SceneObject::Create("Late")->AddComponent<SlowService>();
    Step(3);
    EXPECT_FALSE(flow->GetBool("AreServicesReady"));
    early->ready = true;
    Step(2);
    EXPECT_TRUE(flow->GetBool("AreServicesReady"));
}

// Keeps the name and the first parameter's key of each event, so an event must bring at least one
// parameter.
class RecordingAnalytics final : public AnalyticsService {
public:
    std::vector<std::string> events;

    void Event(const std::string& name, const Pelmar::AnalyticsParameters& parameters) override {
        events.push_back(name + " " + parameters.at(0).Key);
    }

private:
    void OnEnabled() override {}
    void OnConsentGiven() override {}
    void OnConsentRetracted() override {}
    void ReportEvent(const std::string&, const Pelmar::AnalyticsMap&) override {}
};

TEST_F(CommandTest, AnAnalyticEventNeedsAName) {
    const auto analytics = SceneObject::Create("Analytics")->AddComponent<RecordingAnalytics>();
    // The first command has no event name and must leave no entry.
    Run("{type: Pelmar.Venturis.AnalyticEvent},"
        "{type: Pelmar.Venturis.AnalyticEvent, _event: opened, _parameters: [{Key: Name, Value: scanner}]}");
    EXPECT_THAT(analytics->events, ElementsAre("opened Name"));
}

TEST_F(CommandTest, ReloadingMakesTheActiveSceneAfreshAndSparesOnlyTheBridge) {
    AddAsset("Extra.yaml", "{type: Template, name: Extra}");
    for (const std::string scene : {"VantelWrapper", "Main", "Side"}) {
        AddAsset(scene + ".yaml", fmt::format("{{type: Scene, children: [{{name: In{}}}]}}", scene));
        Scenes::Load(scene, scene == "Main" ? Scenes::Role::Active : Scenes::Role::Additional);
    }
    Step();
    // These handles follow the objects themselves, not their names. After the reload `bridge` must
    // still hold, while `old` must be empty even though a new `InMain` can be found.
    const auto bridge = Scenes::FindObject("InVantelWrapper"), old = Scenes::FindObject("InMain");
    Run("{type: Pelmar.Venturis.LoadPrefabs, Prefabs: [{Prefab: Extra}]}");
    EXPECT_TRUE(Scenes::FindObject("Extra"));

    Run("{type: Pelmar.Venturis.ReloadScene}");
    Step();
    EXPECT_TRUE(bridge);
    EXPECT_FALSE(old || Scenes::FindObject("Extra") || Scenes::IsLoaded("Side"));
    EXPECT_TRUE(Scenes::FindObject("InMain"));
    EXPECT_EQ(Scenes::ActiveName(), "Main");
}

} // namespace
