/*
 * Turns a character towards a target, passes on taps and switches its sound with the selection. In
 * each `UpdateRotation` the character's own yaw is settled before the base class turns the view.
 */
#include "shell/experience/Node_Character.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Type.h"
#include "shell/emitters/Emitter.h"
#include "shell/experience/Yaw.h"

using namespace Vantel;

namespace Pelmar {

void Node_Character::Describe(Type<Node_Character>& type) {
    type.Base<Node>();
    type.Field("_name", &Node_Character::_name);
    type.Field("_lookAtTarget", &Node_Character::_lookAtTarget);
    type.Field("_inHeadAudio", &Node_Character::_inHeadAudio);
    type.Field("_characterAudioEmitter", &Node_Character::_characterAudioEmitter);
    type.Operation("ButtonEvt_Tapped", &Node_Character::ButtonEvt_Tapped);
}
VANTEL_TYPE(Node_Character);

void Node_Character::ButtonEvt_Tapped() {
    Evt_Tapped.Raise(this);
}

void Node_Character::CharacterSelected(bool selected, float duration) {
    constexpr float AllRound = 360;
    // The spread changes at once, while the emitter below takes `duration` to fade. Neither the
    // sources nor the emitter are checked, so all of them have to be assigned.
    for (const Handle<AudioSource>& source : _inHeadAudio) source->SetSpread(selected ? AllRound : 0);
    _characterAudioEmitter->FadeAudio(selected, duration);
}

void Node_Character::UpdateRotation(Quat rot) {
    // The view is turned last, as it is a child and would otherwise swing with the character.
    if (_lookAtTarget) {
        // Only the yaw is kept, so a target that is higher or lower does not tilt the character.
        // Without a target it keeps the rotation it has.
        GetTransform().SetRotation(YawOf(LookRotation(_lookAtTarget->Position() - GetTransform().Position())));
    }
    Node::UpdateRotation(rot);
}

} // namespace Pelmar
