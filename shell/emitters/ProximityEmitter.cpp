/*
 * Chooses between two ways of starting clips by the activation distance. Above zero, crossing that
 * range starts or stops the base class's routine; otherwise the sound comes from Play, in time
 * with the timeline.
 */
#include "shell/emitters/ProximityEmitter.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar {

void ProximityEmitter::Describe(Type<ProximityEmitter>& type) {
    type.Base<UserEmitter>();
    type.Field("_overrideSource", &ProximityEmitter::_overrideSource);
}
VANTEL_TYPE(ProximityEmitter);

void ProximityEmitter::Play(float time) {
    if (_emitterData->ActivateDistance > 0 || _sources.empty() || _emitterData->AudioClips.empty()) return;
    _sources.front()->SetClip(_emitterData->AudioClips.front());
    _sources.front()->SetLoop(_emitterData->Loop);
    Emitter::Play(time);
}

void ProximityEmitter::OnEnterProxmity() {
    if (!isOverrideAudible()) StartPlaying();
}

void ProximityEmitter::OnEnable() {
    // Zero counts as unset, which leaves the emitter where the scene put it.
    if (_emitterData->EmitterPosition != Vec3{0}) GetTransform().SetLocalPosition(_emitterData->EmitterPosition);
}

void ProximityEmitter::OnStep() {
    UserEmitter::OnStep();
    _emitterData->EmitterPosition = GetTransform().LocalPosition();
}

void ProximityEmitter::Follow(Vec3 userPosition) {
    const bool inRange = glm::distance(GetTransform().Position(), userPosition) < _emitterData->ActivateDistance;
    // Only a crossing counts, so staying in range does not start the clips again.
    if (inRange == std::exchange(_inRange, inRange)) return;
    if (inRange) {
        OnEnterProxmity();
    } else {
        OnExitProximity();
    }
}

} // namespace Pelmar
