/*
 * Registers a component whose instances destroy themselves on creation.
 */
#include "shell/development/SixDoFController.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

VANTEL_TYPE(SixDoFController);

void SixDoFController::OnCreate() {
    Destroy();
}

} // namespace Pelmar
