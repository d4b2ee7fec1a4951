#pragma once

#include "engine/math/Vector.h"
#include "trainer/droid/DroidState.h"

namespace KavrenTrainer {

/// Turns on the spot now and then.
class DroidIdle : public DroidState {
protected:
    void OnStart() override { StartRoutine(Turning()); }

private:
    Vantel::Routine Turning();
};

/// Also floats from place to place within the player's view, wherever that turns.
class DroidFollow final : public DroidIdle {
    void OnStart() override;
    void OnFixedStep() override;
    Vantel::Routine PickingPlaces();

    Vantel::Vec3 _viewTarget{0.5f}; ///< A viewport point.
};

/// Does nothing, so that the tutorial's commands may move the droid.
class DroidIdleTutorial final : public DroidState {};

} // namespace KavrenTrainer
