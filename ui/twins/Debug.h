#pragma once

#include "core/twins/VenturisCopy.h"
#include "ui/debug/DebugController.h"

namespace Pelmar::Venturis {

using Common::DebugConsole;
using Common::DebugLog;

/// Its gesture is three fingers at once.
class DebugService final : public Common::DebugService<VenturisCopy> {
private:
    bool DetectOpenGesture() override;
};

class DebugController final : public Common::DebugController<VenturisCopy> {
private:
    void ClearBundleCache() override;
};

} // namespace Pelmar::Venturis
