#pragma once

#include "bridge/analytics/AnalyticsParameter.h"
#include "venturis/flow/Command.h"

namespace Pelmar::Venturis {

/// Reports an event to every analytics service. Without a name it does nothing.
class AnalyticEvent final : public ExecuteCommand {
public:
    static void Describe(Vantel::Type<AnalyticEvent>& type);

private:
    void Execute() override;

    std::string _event;
    AnalyticsParameters _parameters;
};

} // namespace Pelmar::Venturis
