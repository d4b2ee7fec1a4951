#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/immediate/ImmediatePanel.h"
#include "engine/math/Rect.h"
#include "trainer/levels/DifficultyLevel.h"

namespace Vantel {
class Button;
}

namespace KavrenTrainer {

class GameManager;

/// A tester's panel that edits the current level as it is played, in memory only. It also carries the game's debug
/// mode, outside which not even its button is shown.
class DebugPanel final : public Vantel::ImmediatePanel {
public:
    bool DebugMode() const { return _debugMode; }

    /// Saves the current level's values. The debug mode is the bridge's, whatever is passed.
    void Init(bool debugMode);
    /// Writes the saved values that the panel can edit into the current level.
    void reset();

private:
    void OnInterfacePass() override;
    void displayToggleButton();
    /// Switches off the buttons that are on, and later switches on just those, so that locked levels stay locked.
    void buttonsEnabled(bool enabled);
    void showPanel();
    void ShowWarningRows(DifficultyLevel& level);
    void ShowAttackRows(DifficultyLevel& level);
    void FollowShield(double opacity);

    Vantel::Rect Row(int row, float x = 20) const;
    float drawSliderOption(Vantel::Rect labelPosition, const std::string& label, float input, float min, float max);
    /// How a slider shows its value. `Whole` also stores it rounded.
    enum class Figures { Whole, UpToTwo, Two };
    void Edit(Vantel::Rect row, std::string_view label, Figures figures, double& value, double min, double max);
    void Edit(Vantel::Rect row, std::string_view label, bool& value);

    Vantel::Handle<GameManager> manager;
    bool _debugMode = false;
    bool panel_is_open = false;
    bool blastShieldWasDown = false;
    float ySeparation = 0;
    DifficultyLevel _original;
    std::vector<Vantel::Handle<Vantel::Button>> _silenced;
};

} // namespace KavrenTrainer
