/*
 * Binds the shared main camera service to `VenturisCopy`, adding nothing of its own.
 */
#pragma once

#include "core/twins/Service.h"
#include "media/camera/MainCameraService.h"

namespace Pelmar::Venturis {

class MainCameraService final : public Common::MainCameraService<VenturisCopy> {};

} // namespace Pelmar::Venturis
