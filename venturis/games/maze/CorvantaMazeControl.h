#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Vantel {
class Text;
}

namespace Pelmar::Venturis {

class MazePlayer;
class VirtualJoyStick;

/// A tester's panel that tunes the running maze. It finds the objects "MazeScene", "GroupJoystick" and "Player" as it
/// is made, and closes without them, or when the game ends. Nothing that it changes is kept.
class CorvantaMazeControl final : public Vantel::Component {
public:
    static constexpr std::string_view PercentFormat = "{0}%";
    static constexpr std::string_view SpeedFormat = "A: {0}\nD: {1}\nMA: {2}";
    static constexpr std::string_view HealthFormat = "{0} HP";

    static void Describe(Vantel::Type<CorvantaMazeControl>& type);

    void AdjustSpeed(bool positive);
    void ScaleMaze(bool positive);
    void ScalePlayer(bool positive);
    void AdjustDeadzone(bool positive);
    void AdjustHealth(bool positive);
    void Close() { Object().Destroy(); }

private:
    void OnCreate() override;
    void OnStep() override;
    void OnDestroy() override;

    bool HasMaze() const { return _maze && _player && _joystick; }
    void OnEndGame(const std::string& /*id*/) { Close(); }
    void Render() const;

    Vantel::Handle<Vantel::Text> _currentScale;
    Vantel::Handle<Vantel::Text> _currentPlayerSpeed;
    Vantel::Handle<Vantel::Text> _currentPlayerScale;
    Vantel::Handle<Vantel::Text> _currentPlayerHealth;
    Vantel::Handle<Vantel::Text> _currentDeadzone;
    float _scalePercent = 0.01f;
    std::vector<std::string> _endGameEvents{"state.game.success", "state.back"};
    float _speedAdjustment = 0.05f;
    float _playerScalePercent = 0.01f;
    float _deadzoneAdjustment = 0.01f;
    int _healthAdjustment = 1;

    Vantel::Handle<Vantel::Transform> _maze;
    Vantel::Handle<MazePlayer> _player;
    Vantel::Handle<VirtualJoyStick> _joystick;
};

} // namespace Pelmar::Venturis
