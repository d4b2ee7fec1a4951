/*
 * Makes the job service known to the engine's type reflection.
 */
#include "core/jobs/JobService.h"

#include "engine/reflect/Type.h"

VANTEL_TYPE(Pelmar::Services::JobService);
