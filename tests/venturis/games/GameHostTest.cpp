/*
 * Follows a game from the selected droid to its end: the host loads the droid's model, then the
 * game model, then the template, and starts the game system found on it. The fixture writes a
 * small set of data files in which each droid but one lacks a different link of that chain. Tests
 * then step through the asynchronous load, end the game by hand through `OnFinished`, or switch
 * the host off and on while loading is under way.
 */
#include "engine/runtime/StoredSettings.h"
#include "tests/venturis/screens/ScreenTest.h"
#include "venturis/droids/DroidModel.h"
#include "venturis/games/BaseGameSystem.h"
#include "venturis/games/GameUIController.h"

using namespace Vantel;
using namespace testing;
using namespace Pelmar::Venturis;

namespace Testing {

// Does nothing by itself, so a game ends only when a test says so. The template asks for it as
// `Testing.IdleGame`, which is why it lives in a named namespace.
class IdleGame final : public BaseGameSystem {
    void Initialize() override {}
    void Deinitialize() override {}
};
VANTEL_TYPE(IdleGame);

} // namespace Testing

namespace {

using Testing::IdleGame;

class GameHostTest : public Testing::ScreenTest {
protected:
    /// Each droid has the game, and each game the template, of its own name.
    GameHostTest() {
        for (const char* name : {"Good", "NoModel", "NoTemplate", "NoSystem"}) {
            AddAsset(fmt::format("Droids/{}.yaml", name),
                     fmt::format("{{type: Pelmar.Venturis.DroidModel, InitialStatus: Locked, Game: {}}}", name),
                     "data");
        }
        // `NoModel` is left out here, so its droid points at a game that has no file. `NoTemplate`
        // gets a model but no template, and the template of `NoSystem` carries no game component.
        for (const char* name : {"Good", "NoTemplate", "NoSystem"}) {
            AddAsset(fmt::format("Games/{}.yaml", name),
                     fmt::format("{{type: Pelmar.Venturis.GameModel, GameSystem: {}}}", name), "data");
        }
        AddAsset("Assets/Good.yaml", "{type: Template, name: Game, Testing.IdleGame: {}}", "data");
        AddAsset("Assets/NoSystem.yaml", "{type: Template, name: Game}", "data");
        Make("{Pelmar.Venturis.AssetBundleService: {}, Pelmar.Venturis.DataService: {}}");
        Step(3);
    }

    Handle<GameUIController> Host(std::string droid) {
        // The selection is static and has to be made before the host opens, as the host is not
        // told the droid in any other way.
        DroidModel::SelectedDroid = std::move(droid);
        return Open<GameUIController>(
            R"(children: [{name: Feed}], Pelmar.Venturis.GameUIController: {_arCameraFeed: Feed,
            _onGameSuccess: {call: Say, with: won}, _onGameFailure: {call: Say, with: lost}})");
    }
};

TEST_F(GameHostTest, OnlyAWinUnlocksTheDroidAndTheGameRunsUntilTheHostIsDisabled) {
    Make("{Pelmar.Venturis.TrakvaneService: {}}");
    const auto host = Host("Good");
    Step(10);
    const auto game = Find<IdleGame>();
    EXPECT_FALSE(Scenes::FindObject("Feed"));
    EXPECT_EQ(TakeLogged(LogLevel::Error, "Skipping a step, as there is no AR object"), 1);
    TakeLogged("empty reference to ArCamera");
    host->StartGame();
    EXPECT_EQ(TakeLogged("Attempting to start a game system but one already exists!"), 1);

    game->OnFinished(false);
    // The fallback of -1 shows that a lost game stored nothing at all.
    EXPECT_EQ(StoredSettings::GetInt("droid.Good.status", -1), -1);
    game->OnFinished(true);
    EXPECT_EQ(StoredSettings::GetInt("droid.Good.status", -1), 3);
    EXPECT_THAT(Said(), ElementsAre("lost", "won"));

    host->SetEnabled(false);
    // The host no longer listens, so this win is not announced. The game itself is still there to
    // be called and is gone after the next step.
    game->OnFinished(true);
    Step();
    EXPECT_THAT(Said(), IsEmpty());
    EXPECT_FALSE(game);
    EXPECT_TRUE(Scenes::FindObject("Feed"));
}

TEST_F(GameHostTest, EachFailureIsLoggedAndLeavesNoGame) {
    const std::pair<const char*, const char*> cases[] = {{"NoModel", "Unsuccessful load of game at: NoModel"},
                                                         {"NoTemplate", "Unsuccessful load of game prefab at: "},
                                                         {"NoSystem", "doesn't have an IGameSystem"}};
    for (const auto& [droid, message] : cases) {
        Host(droid);
        Step(10);
        EXPECT_EQ(TakeLogged(LogLevel::Error, message), 1) << droid;
        EXPECT_FALSE(Scenes::FindObject("Game"));
    }
    // The missing template also logs a message with its path, which is taken here without a count.
    TakeLogged("Assets/NoTemplate");
}

TEST_F(GameHostTest, ALoadThatOutlastsItsVisitIsDropped) {
    const auto host = Host("Good");
    // Waiting from 0 to 5 frames lets the interruption fall at different stages of the load. Every
    // round starts a new load, and just the last may leave a game.
    for (int frames = 0; frames < 6; ++frames) {
        Step(frames);
        host->SetEnabled(false);
        host->SetEnabled(true);
    }
    Step(10);
    EXPECT_THAT(Scenes::FindAll<IdleGame>(), SizeIs(1));
    TakeLogged("there is no service"); // each game that ran found no tracking

    // Here the host ends up disabled, so the load begun in between must not produce a game
    // afterwards.
    host->SetEnabled(false);
    host->SetEnabled(true);
    host->SetEnabled(false);
    Step(10);
    EXPECT_THAT(Scenes::FindAll<IdleGame>(), IsEmpty());
}

} // namespace
