#pragma once

#include "core/twins/VenturisCopy.h"
#include "venturis/startup/BundledStart.h"
#include "venturis/startup/WorldController.h"

namespace Pelmar::Venturis {

/// Unlike the host copy's, it has no bar, waits for the network once before all else, and logs no failed download.
class DevelopmentLoaderController final : public WorldController, public Common::BundledStart<VenturisCopy> {
public:
    static void Describe(Vantel::Type<DevelopmentLoaderController>& type);

private:
    void Setup() override { StartRoutine(LoadDependencies()); }
    void Cleanup() override {}

    Vantel::Routine LoadDependencies();
};

} // namespace Pelmar::Venturis
