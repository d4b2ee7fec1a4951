/*
 * Makes the shared camera controller a class of this module, adding nothing.
 */
#pragma once

#include "media/camera/CameraController.h"

namespace Pelmar::Venturis {

class CameraController final : public Common::CameraController {};

} // namespace Pelmar::Venturis
