/*
 * Trails the user in jumps, each longer than the minimum distance. A frame with a jump starts the
 * base class's playing routine, and the next frame without one stops it.
 */
#include "shell/emitters/FootstepsEmitter.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

void FootstepsEmitter::Describe(Type<FootstepsEmitter>& type) {
    type.Base<UserEmitter>();
    type.Field("_minDist", &FootstepsEmitter::_minDist);
}
VANTEL_TYPE(FootstepsEmitter);

void FootstepsEmitter::PlayFootstep(AudioSource& source) {
    const auto& clips = _emitterData->AudioClips;
    if (clips.empty()) return;
    source.SetSpatialBlend(1);
    // Three clips sound in the order 0, 1, 2, 0.
    source.PlayOneShot(clips[_footSteps++ % clips.size()]);
}

void FootstepsEmitter::Follow(Vec3 userPosition) {
    // The first call only moves the emitter to the user, so the distance from where it was placed
    // does not count as a step.
    if (!std::exchange(_doFootsteps, true)) GetTransform().SetPosition(userPosition);
    const bool stepped = glm::distance(GetTransform().Position(), userPosition) > _minDist;
    if (stepped) GetTransform().SetPosition(userPosition);
    if (stepped == std::exchange(_isWalking, stepped)) return;
    if (stepped) {
        OnStartWalking();
    } else {
        OnStopWalking();
    }
}

} // namespace Pelmar
