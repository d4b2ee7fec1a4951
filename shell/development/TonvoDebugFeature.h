#pragma once

#include "ui/debug/DebugController.h"

namespace Pelmar {

/// The hub's own page of the debug panel.
class TonvoDebugFeature final : public DebugController::DebugFeature {
public:
    static void Describe(Vantel::Type<TonvoDebugFeature>& type);

    void ButtonEvt_Feature_Realign();
};

} // namespace Pelmar
