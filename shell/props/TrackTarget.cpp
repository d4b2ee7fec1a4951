/*
 * Turns its object towards the chosen target in the late step, while tracking is on.
 */
#include "shell/props/TrackTarget.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

void TrackTarget::Describe(Vantel::Type<TrackTarget>& type) {
    type.Field("_track", &TrackTarget::_track);
    type.Field("_trackTarget", &TrackTarget::_trackTarget);
    type.Field("_lookAtTargets", &TrackTarget::_lookAtTargets);
}
VANTEL_TYPE(TrackTarget);

void TrackTarget::OnLateStep() {
    // An index outside the list leaves the rotation as it was: with three targets, -1 and 3 do
    // nothing.
    if (!_track || _trackTarget < 0 || _trackTarget >= std::ssize(_lookAtTargets)) return;
    if (const auto& target = _lookAtTargets[_trackTarget]) GetTransform().LookAt(target->Position());
}

} // namespace Pelmar
