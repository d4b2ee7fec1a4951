#pragma once

#include "venturis/startup/WorldController.h"

namespace Pelmar::Venturis {

/// Enabled for as long as a droid is in the room. Disabling it takes the droid away and ends every sound.
class ContentController final : public WorldController {
    void Setup() override {}
    void Cleanup() override;
};

} // namespace Pelmar::Venturis
