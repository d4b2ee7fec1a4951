#pragma once

#include <optional>

#include "venturis/games/IGameSystem.h"
#include "venturis/startup/WorldController.h"

namespace Vantel {
class Template;
}

namespace Pelmar::Venturis {

class ARObject;
class DroidModel;
class GameModel;

/// Runs the selected droid's game for as long as it is enabled, and unlocks the droid when the game is won. Every
/// failure is logged and leaves it without a game; a load that ends after it was disabled is dropped.
class GameUIController final : public WorldController {
public:
    static void Describe(Vantel::Type<GameUIController>& type);

    /// Loads and starts the game of the model that `Setup` found.
    void StartGame();
    /// Reports the game's end. The game stays until this component is disabled.
    void FinishGame(bool success);

private:
    void Setup() override;
    void Cleanup() override;

    void LoadGameOf(const Vantel::Shared<DroidModel>& droid);
    void Run(const Vantel::Template& game);
    bool RefusesSecondGame() const;
    /// Quietly skips a missing tracking service or AR object, as a clean-up at the scene's end must; else logs it.
    void ShowRoom(bool shown, bool quietly) const;

    Vantel::Event<> _onGameSuccess;
    Vantel::Event<> _onGameFailure;
    Vantel::Handle<Vantel::SceneObject> _arCameraFeed;
    Vantel::Shared<DroidModel> _droidModel;
    Vantel::Shared<GameModel> _gameModel;
    Vantel::Handle<IGameSystem> _game;
    Vantel::Handle<ARObject> _arObject; ///< Only kept: the object that is shown and hidden is the tracking service's.
    std::optional<Vantel::Tracked> _visit; ///< Lives from `Setup` to `Cleanup`, and owns the callbacks made meanwhile.
};

} // namespace Pelmar::Venturis
