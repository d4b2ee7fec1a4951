#pragma once

#include "engine/runtime/Shared.h"
#include "trainer/droid/DroidState.h"

namespace KavrenTrainer {

struct DifficultyLevel;

/// Roams round the player until the next pattern is due.
class SimpleMovement final : public DroidState {
    void OnStart() override;
    Vantel::Routine Roaming(Vantel::Shared<DifficultyLevel> level);
};

} // namespace KavrenTrainer
