/*
 * Registers the droid and the state-setting operation by name, which is how a timeline's event can
 * reach the droid's controller.
 */
#include "shell/props/Experience_EvtCatcher.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

void Experience_EvtCatcher::Describe(Vantel::Type<Experience_EvtCatcher>& type) {
    type.Field("_trainingDroid", &Experience_EvtCatcher::_trainingDroid);
    type.Operation("AnimEvt_SetTrainingDroidState", &Experience_EvtCatcher::AnimEvt_SetTrainingDroidState);
}
VANTEL_TYPE(Experience_EvtCatcher);

} // namespace Pelmar
