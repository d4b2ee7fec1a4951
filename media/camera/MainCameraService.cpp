/*
 * Describes the main camera's field and builds the service for both copies here, which lets the
 * template's body stay out of the header.
 */
#include "media/camera/MainCameraService.h"

#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "media/twins/MainCameraService.h"

namespace Pelmar::Common {

template <class Copy>
void MainCameraService<Copy>::Describe(Vantel::Type<MainCameraService>& type) {
    type.Field("_camera", &MainCameraService::_camera);
}

// A further copy needs a line of its own here, or it will not link.
template class MainCameraService<HostCopy>;
template class MainCameraService<Venturis::VenturisCopy>;
VANTEL_TYPE(Services::MainCameraService);
VANTEL_TYPE(Venturis::MainCameraService);

} // namespace Pelmar::Common
