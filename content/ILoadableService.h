#pragma once

#include "core/HostCopy.h"

namespace Pelmar::Common {

enum class Status { Inactive, Loading, Error, Complete };

/// A service that loads in the background. It becomes `Active` when that has ended, whatever its `Status`.
template <class Copy>
class ILoadableService {
public:
    virtual ~ILoadableService() = default;

    /// From 0 to 1; 1 once loaded.
    virtual float Progress() const = 0;
    virtual Common::Status Status() const = 0;
    /// Stops the service's routines and runs its load phase again.
    virtual void Retry() = 0;
};

} // namespace Pelmar::Common

namespace Pelmar::Services {

using Status = Common::Status;
using ILoadableService = Common::ILoadableService<HostCopy>;

} // namespace Pelmar::Services
