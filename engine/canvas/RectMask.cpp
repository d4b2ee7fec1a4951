/*
 * Registers a component that adds no data of its own.
 */
#include "engine/canvas/RectMask.h"

#include "engine/reflect/Type.h"

namespace Vantel {

VANTEL_TYPE(RectMask);

} // namespace Vantel
