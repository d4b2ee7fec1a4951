#pragma once

#include "trainer/game/GameComponent.h"
#include "trainer/levels/Range.h"
#include "trainer/player/Sides.h"

namespace Vantel {
class MeshRenderer;
}

namespace KavrenTrainer {

class RotationMatch;

/// Works out, every frame, which side the blade guards and whether the player faces the droid, and from that whether
/// a shot is blocked. While there is no level the blade guards neither side.
class BlockCalculator final : public GameComponent {
public:
    static void Describe(Vantel::Type<BlockCalculator>& type);

    SABER_POSITION SaberPosition() const { return _saberPosition; }
    bool LookingAtDroid() const { return _lookingAtDroid; }
    /// In degrees a second, from whole degrees a frame.
    float RollVelocity() const { return _rollVelocity; }

    /// The side that is guarded at this roll, when it takes more than `minAngle` to guard one.
    SABER_POSITION SideAt(double roll, double minAngle) const;

    /// The droid calls this as it fires.
    void SetWasLookingAtDroid() { wasLookingAtDroid = _lookingAtDroid; }
    /// It takes the blade on the shot's side, the droid in view as it fired, and the droid still in view or the blade
    /// in motion.
    bool CheckBlock(SHOT_POSITION shotPos) const;

private:
    void OnStep() override;

    Vantel::Handle<RotationMatch> zAxis;
    /// Mind the crossed names: `rightSide.max` closes the left band of rolls, and `leftSide.min` opens the right one.
    Range rightSide;
    Range leftSide;
    Vantel::Handle<Vantel::MeshRenderer> droidRenderer; ///< When unset, the droid's first mesh.

    SABER_POSITION _saberPosition = SABER_POSITION::MIDDLE;
    bool _lookingAtDroid = false;
    bool wasLookingAtDroid = false;
    float _rollVelocity = 0;
    float prev_rotation = 0;
};

} // namespace KavrenTrainer
