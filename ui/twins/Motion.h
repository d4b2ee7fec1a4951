#pragma once

#include "ui/motion/Spring.h"

namespace Pelmar::Venturis {

namespace RungeKutta4 = Pelmar::Utils::RungeKutta4;
using Pelmar::Utils::Spring;
using Pelmar::Utils::SpringFloat;
using Pelmar::Utils::SpringVector3;

} // namespace Pelmar::Venturis
