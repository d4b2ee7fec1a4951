#pragma once

#include "media/camera/CameraPostProcessHandler.h"

namespace Pelmar::Venturis {

/// Its raw images are set in the scene alone.
class CameraPostProcessHandler final : public Common::CameraPostPass {};

} // namespace Pelmar::Venturis
