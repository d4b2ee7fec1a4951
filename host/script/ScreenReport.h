#pragma once

#include "engine/reflect/Data.h"

namespace Halcyra {

/// What can be read and tapped now: `{"texts": […], "controls": [{"name", "x", "y"}, …]}`, in pixels from the top left.
Vantel::Data DescribeScreen();

} // namespace Halcyra
