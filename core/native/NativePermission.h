#pragma once

#include <functional>

#include "core/HostCopy.h"

namespace Pelmar::Common {

/// `Suppressed` is denied, with the wish not to be asked again.
enum class PermissionStatus { Unknown, Granted, Denied, Suppressed };

/// Checks and requests the system's runtime permissions, in the way of the running platform.
template <class Copy>
class NativePermission {
public:
    using PermissionTypes = typename Copy::PermissionTypes;
    using PermissionStatus = Common::PermissionStatus;
    using Callback = std::function<void(PermissionTypes, PermissionStatus)>;

    static bool CheckPermission(PermissionTypes type);

    /// The callback is called at most once, and on Android **not on the main thread**. It must not test a handle, and
    /// so cannot be wrapped in `WhileAlive`: let it hand the answer on through a `JobQueue`, a shared `ThreadsafeQueue`
    /// or `Workers::PostToMainThread`.
    static void RequestPermission(PermissionTypes type, Callback callback);
};

} // namespace Pelmar::Common

namespace Pelmar::Native {

enum class PermissionTypes : int { Unknown, Storage, Camera, Microphone, CoarseLocation, FineLocation };
using Common::PermissionStatus;
using NativePermission = Common::NativePermission<HostCopy>;

} // namespace Pelmar::Native
