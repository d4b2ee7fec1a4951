/*
 * Registers the grey factor, its material and two setters by name with the reflection system. The
 * class's own code only reads the factor, in OnLateStep, so its changes come from outside.
 */
#include "venturis/screens/room/VideoFeedUIController.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void VideoFeedUIController::Describe(Type<VideoFeedUIController>& type) {
    type.Field("_arFeedGreyScaleFactor", &VideoFeedUIController::_arFeedGreyScaleFactor);
    type.Field("_burnGreyScaleMat", &VideoFeedUIController::_burnGreyScaleMat);
    type.Operation("SetVideoFeedVisibility", &VideoFeedUIController::SetVideoFeedVisibility);
    type.Operation("SetVideoFeedNormalColor", &VideoFeedUIController::SetVideoFeedNormalColor);
}

VANTEL_TYPE(VideoFeedUIController);

} // namespace Pelmar::Venturis
