#pragma once

#include "trainer/blade/GlimbladeBaseAnim.h"

namespace KavrenTrainer {

/// Draws the blade: the hilt rises into view, the blade extends and comes upright, and the model goes under a flash.
class GlimbladeWieldAnim final : public GlimbladeBaseAnim {
    Vantel::Routine Moving() override;
    void Rise();
    void Settle();
    Vantel::Routine Flashing();
};

} // namespace KavrenTrainer
