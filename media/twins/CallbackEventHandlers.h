#pragma once

#include "media/tracking/CallbackAnchorEventHandler.h"
#include "media/tracking/CallbackTrackableEventHandler.h"

namespace Pelmar::Venturis {

/// Unlike the host's, it is not told its anchor's status: nothing in the module listens for it.
class CallbackAnchorEventHandler final : public Common::AnchorEventHandler {};

class CallbackTrackableEventHandler final : public Common::TrackableEventHandler {};

} // namespace Pelmar::Venturis
