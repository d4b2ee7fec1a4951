#pragma once

#include "core/native/NativePermission.h"
#include "core/twins/VenturisCopy.h"

namespace Pelmar::Venturis {

/// The host's, without `FineLocation`.
enum class PermissionTypes : int { Unknown, Storage, Camera, Microphone, CoarseLocation };
using Common::PermissionStatus;
using NativePermission = Common::NativePermission<VenturisCopy>;

} // namespace Pelmar::Venturis
