/*
 * Takes a selected droid through two loads, first its `GameModel` by path and then the template
 * named there, and runs the `IGameSystem` on the new instance. Both loads end in callbacks bound
 * to `_visit`, so resetting that drops whatever is still under way. `_game` tells whether a game
 * is running: it is tested before a start, after a load and when a result comes in. A win upgrades
 * the droid before the success event is raised.
 */
#include "venturis/games/GameUIController.h"

#include "content/twins/AssetBundleService.h"
#include "core/twins/DataService.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Template.h"
#include "media/twins/ARObject.h"
#include "venturis/droids/DroidModel.h"
#include "venturis/games/GameModel.h"
#include "venturis/screens/ScreenServices.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void GameUIController::Describe(Type<GameUIController>& type) {
    type.Event("_onGameSuccess", &GameUIController::_onGameSuccess);
    type.Event("_onGameFailure", &GameUIController::_onGameFailure);
    type.Field("_arCameraFeed", &GameUIController::_arCameraFeed);
    type.Field("_arObject", &GameUIController::_arObject);
}

void GameUIController::Setup() {
    // Must exist before the first request, since the callbacks below and in `LoadGameOf` are made
    // from it.
    _visit.emplace();
    const Handle<DataService> data = ExpectService<DataService>();
    if (!data) return;
    data->ProcessAll<DroidModel>(_visit->WhileAlive([this](const Shared<DroidModel>& droid) {
        if (droid->Selected()) LoadGameOf(droid);
    }));
}

void GameUIController::Cleanup() {
    // Goes first, so that a load that ends during the rest of the clean-up can't start a new game.
    _visit.reset();
    ShowRoom(true, true);
    // `_game` is emptied before the game cleans up, so a result reported from within that call
    // finds no game in `FinishGame` and is merely logged.
    if (const Handle<IGameSystem> game = std::exchange(_game, nullptr)) game->Cleanup();
    _droidModel = nullptr;
    _gameModel = nullptr;
}

void GameUIController::LoadGameOf(const Shared<DroidModel>& droid) {
    _droidModel = droid;
    const auto start = [this](const Shared<GameModel>& model) {
        _gameModel = model;
        StartGame();
    };
    // Holds the droid itself and isn't bound to `_visit`, so it can still name the path after
    // `Cleanup` has emptied `_droidModel`.
    const auto report = [droid](const Error& error) { error.Log("Unsuccessful load of game at: " + droid->Game); };
    Service::Get<DataService>()->Process<GameModel>(droid->Game, _visit->WhileAlive(start), report);
}

void GameUIController::StartGame() {
    if (RefusesSecondGame()) return;
    const Handle<AssetBundleService> bundles = ExpectService<AssetBundleService>();
    if (!bundles) return;
    bundles->LoadAsset<Template>(
        _gameModel->GameSystem, _visit.value().WhileAlive([this](const Shared<Template>& game) { Run(*game); }), {},
        [](const std::string& error) { Log::Error("Unsuccessful load of game prefab at: {}", error); });
}

void GameUIController::Run(const Template& game) {
    // Two loads may have been under way at once.
    if (RefusesSecondGame()) return;
    const Handle<SceneObject> instance = game.Instantiate();
    _game = instance->GetComponent<IGameSystem>();
    // Without the component nothing would clean the instance up later, so it is destroyed at once.
    if (!_game) {
        instance->Destroy();
        return Log::Error("Instantiated game prefab that doesn't have an IGameSystem but requires it.");
    }
    _game->Setup(WhileAlive([this](bool success) { FinishGame(success); }));
    // `_gameModel` is empty if `Cleanup` ran during the game's `Setup`; the room then stays as
    // `Cleanup` left it.
    if (_gameModel) ShowRoom(_gameModel->ShowAR, false);
}

bool GameUIController::RefusesSecondGame() const {
    if (_game) Log::Error("Attempting to start a game system but one already exists!");
    return bool{_game};
}

void GameUIController::FinishGame(bool success) {
    if (!_game) return Log::Info("No game system is currently active to finish, but attempting to!");
    if (!success) return _onGameFailure.Raise();
    // Comes before the event, so that its listeners find the droid already unlocked.
    _droidModel->Upgrade(DroidModel::DroidStatus::Unlocked);
    _onGameSuccess.Raise();
}

void GameUIController::ShowRoom(bool shown, bool quietly) const {
    if (_arCameraFeed) _arCameraFeed->SetActive(shown);
    if (quietly) return ForEachArObject([shown](ARObject& object) { object.SetContentVisible(shown); });
    if (const Handle<ARObject> object = ExpectArObject()) object->SetContentVisible(shown);
}

VANTEL_TYPE(GameUIController);

} // namespace Pelmar::Venturis
