#pragma once

#include <vector>

#include "core/twins/Service.h"
#include "venturis/flow/Command.h"

namespace Pelmar::Venturis {

/// Whether all the services are active that were registered when the state was entered.
class AreServicesReady final : public ConditionalCommand {
    void Setup() override { _services = Service::GetAll<IService>(); }
    bool CheckCondition() override;
    void Cleanup() override { _services.clear(); }

    std::vector<Vantel::Handle<IService>> _services;
};

} // namespace Pelmar::Venturis
