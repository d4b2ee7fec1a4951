/*
 * Exposes the clear mode to the scene; the step in the class applies it every frame.
 */
#include "media/twins/CameraSync.h"

#include "engine/reflect/Type.h"

namespace Pelmar::Venturis {

void CameraSync::Describe(Vantel::Type<CameraSync>& type) {
    type.Field("_clearFlags", &CameraSync::_clearFlags);
}
VANTEL_TYPE(CameraSync);

} // namespace Pelmar::Venturis
