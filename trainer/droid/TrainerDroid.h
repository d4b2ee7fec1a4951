#pragma once

#include <concepts>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/runtime/Shared.h"
#include "trainer/game/GameComponent.h"

namespace Vantel {
class Template;
}

namespace KavrenTrainer {

class Droid3DSounds;
class DroidLocomotion;
class DroidPattern;
class DroidSounds;
class DroidState;
class Laser;
class SimpleMovement;

/// The training droid. It keeps one current `DroidState`, fires the lasers, and counts its patterns: a level is
/// roaming and a pattern by turns, and ends when the droid would go roaming after the last.
class TrainerDroid final : public GameComponent {
public:
    static void Describe(Vantel::Type<TrainerDroid>& type);

    Vantel::Handle<DroidLocomotion> locomotion;
    Vantel::Handle<DroidSounds> sounds;
    Vantel::Handle<Droid3DSounds> sounds3D; ///< When unset, those of the scene.

    /// Makes it idle, with no patterns counted.
    void Init();
    Vantel::Handle<DroidState> CurrentState() const { return currentState; }
    /// Those that were begun, whether or not a pause cut them short.
    int PatternsMade() const { return patternsMade; }

    template <class T>
    void SetState() {
        if constexpr (std::same_as<T, DroidPattern>) ++patternsMade;
        if constexpr (std::same_as<T, SimpleMovement>) {
            if (IsSpent()) return EndLevel();
        }
        Enter(Object().AddComponent<T>());
    }

    /// Fires from the shot point of that name, to the player's right for a positive `shotPosition` and else to the
    /// left.
    Vantel::Handle<Laser> Fire(float shotPosition, const std::string& indicatorId);
    /// The level rotation in which its front is towards the camera.
    Vantel::Quat FacingPlayer() const;

private:
    void Enter(const Vantel::Handle<DroidState>& next);
    bool IsSpent() const;
    void EndLevel();

    Vantel::Shared<Vantel::Template> _laserTemplate;
    Vantel::Handle<DroidState> currentState;
    int patternsMade = 0;
};

} // namespace KavrenTrainer
