/*
 * Tests on each update the handles gathered at entry: a service that is gone makes the result
 * false, and an empty list makes it true.
 */
#include "venturis/flow/AreServicesReady.h"

#include "engine/reflect/Type.h"

namespace Pelmar::Venturis {

bool AreServicesReady::CheckCondition() {
    return std::ranges::all_of(_services, [](const auto& service) { return service && service->Active(); });
}

VANTEL_TYPE(AreServicesReady);

} // namespace Pelmar::Venturis
