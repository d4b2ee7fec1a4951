/*
 * Makes the shared gyro a class of this module, which PlaneFinderHandler can add to a camera.
 */
#pragma once

#include "media/input/Gyro.h"

namespace Pelmar::Venturis {

class Gyro final : public Common::Gyro {};

} // namespace Pelmar::Venturis
