#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/runtime/Shared.h"
#include "trainer/droid/DroidState.h"

namespace KavrenTrainer {

struct DifficultyLevel;
class DroidIndicators;

/// One attack: draws a run of shots, announces their sides, and then fires them one by one, each after a warning.
class DroidPattern final : public DroidState {
    void OnStart() override;
    Vantel::Routine Attacking();
    Vantel::Routine Announcing();
    Vantel::Routine Firing(float aim);
    Vantel::Routine Dodging();
    Vantel::Vec3 getPosition() const;

    Vantel::Shared<DifficultyLevel> difficulty;
    std::vector<float> shots; ///< Each is a horizontal aim, whose sign is its side.
    Vantel::Handle<DroidIndicators> indicator;
};

} // namespace KavrenTrainer
