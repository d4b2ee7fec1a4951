#pragma once

#include "trainer/blade/GlimbladeBaseAnim.h"

namespace KavrenTrainer {

/// Puts the blade away: the model comes back under a flash, is held out while the blade retracts, and sinks from view.
class GlimbladeRetractAnim final : public GlimbladeBaseAnim {
    Vantel::Routine Moving() override;
    void Lower();
    void OnRetractTweenComplete() { OnAnimComplete.Raise(); }
};

} // namespace KavrenTrainer
