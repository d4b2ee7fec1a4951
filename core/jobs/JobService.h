#pragma once

#include "core/services/Service.h"

namespace Pelmar::Services {

/// The component on which job queues run their routines. Every scene set that uses a `JobQueue` needs one.
class JobService final : public Service {
protected:
    void Setup() override {}
    void Cleanup() override {}
};

} // namespace Pelmar::Services
