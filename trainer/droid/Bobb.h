#pragma once

#include "engine/scene/Component.h"

namespace KavrenTrainer {

/// Makes the droid's model bob in the air.
class Bobb final : public Vantel::Component {
    void OnStep() override;
};

} // namespace KavrenTrainer
