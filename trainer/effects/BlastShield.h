#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Shared.h"
#include "trainer/game/GameComponent.h"

namespace Vantel {
class MeshRenderer;
}

namespace KavrenTrainer {

class DebugPanel;
struct DifficultyLevel;
class GameState;

/// The visor that swings down over the player's view in some levels, so that they must go by ear.
class BlastShield final : public GameComponent {
public:
    static void Describe(Vantel::Type<BlastShield>& type);

    /// From being lowered until being raised.
    bool IsActive() const { return active; }

    /// Lowers it if the current level has one, and else hides it.
    void Init();
    void LowerBlastShield();
    /// Does nothing unless it is active.
    void RaiseBlastShield();
    void SetShieldOpacity(float opacity);
    void HandleonGameStateChange(const Vantel::Handle<GameState>& newState);

private:
    void OnStart() override;
    void OnStep() override;
    void Swing(Vantel::Vec3 from, Vantel::Vec3 to);
    void FollowDebugEdits();

    Vantel::Handle<Vantel::MeshRenderer> shieldObject;
    Vantel::Handle<DebugPanel> _debugPanel;
    Vantel::Shared<DifficultyLevel> difficulty;
    bool active = false;
};

} // namespace KavrenTrainer
