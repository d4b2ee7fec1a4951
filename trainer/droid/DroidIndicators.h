#pragma once

#include <string_view>

#include "engine/scene/Event.h"
#include "trainer/game/GameComponent.h"
#include "trainer/player/Sides.h"

namespace Vantel {
class Light;
class MeshRenderer;
} // namespace Vantel

namespace KavrenTrainer {

class TrainerDroid;

/// A flash that announces a shot of a pattern, or the warming-up just before a shot.
enum class INDICATOR { PATTERN, SHOT };

/// The droid's warning light. It hangs on one of four mounts, two of which are towards the player in each facing.
/// During a pattern this also keeps the droid turned to the player, with a swing towards the side that it lights.
class DroidIndicators final : public GameComponent {
public:
    static constexpr float MAX_LIGHT_INTENSITY = 4.5f;
    static constexpr std::string_view FORWARD = "FORWARD";
    static constexpr std::string_view BACKWARD = "BACKWARD";
    static constexpr std::string_view LEFT = "LEFT";
    static constexpr std::string_view RIGHT = "RIGHT";

    static void Describe(Vantel::Type<DroidIndicators>& type);

    /// Raised when a shot's warning has warmed up, and whenever the light has faded out.
    Vantel::Event<> OnLightComplete;

    /// 1 is forward, 2 backward, 3 left and 4 right.
    void changeFacingSide(int side);
    /// Moves the light to the player's side `position`, lights it if the level says so, and gives its mount.
    Vantel::Handle<Vantel::SceneObject> Indicate(SHOT_POSITION position, INDICATOR type, float duration);

private:
    struct Facing {
        std::string_view currentSide = FORWARD;
        float indicatorOverlayBaseRotation = 0;
        Vantel::Handle<Vantel::Transform> rightHolder; ///< On the droid's right, which is the player's left.
        Vantel::Handle<Vantel::Transform> leftHolder;
        float modelFacing = 0; ///< Degrees of yaw from having its front to the player.
    };

    void OnStep() override;
    void HangLight(SHOT_POSITION position);
    void SetIntensity(float intensity);
    void FacePlayer(TrainerDroid& droid);

    Vantel::Handle<Vantel::Light> lightIndicator;
    Vantel::Handle<Vantel::MeshRenderer> indicatorOverlay;
    Vantel::Handle<Vantel::Transform> forwardRightHolder;
    Vantel::Handle<Vantel::Transform> forwardLeftHolder;
    Vantel::Handle<Vantel::Transform> backwardRightHolder;
    Vantel::Handle<Vantel::Transform> backwardLeftHolder;

    Facing _facing;
    float rotationOffset = 0;
    float offsetDegradeRate = 0; ///< Degrees a frame.
};

} // namespace KavrenTrainer
