/*
 * Adds a realign button to a debug page; its handler looks up the debug service at each press and
 * passes the call on.
 */
#include "shell/development/TonvoDebugFeature.h"

#include "engine/reflect/Type.h"

namespace Pelmar {

void TonvoDebugFeature::Describe(Vantel::Type<TonvoDebugFeature>& type) {
    type.Base<DebugFeature>();
    type.Operation("ButtonEvt_Feature_Realign", &TonvoDebugFeature::ButtonEvt_Feature_Realign);
}
VANTEL_TYPE(TonvoDebugFeature);

void TonvoDebugFeature::ButtonEvt_Feature_Realign() {
    Services::Service::Get<Services::DebugService>()->Debug_Realign();
}

} // namespace Pelmar
