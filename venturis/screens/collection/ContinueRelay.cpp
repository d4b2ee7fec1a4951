/*
 * Forwards one call to two events, first the public one that code subscribes to, then the private
 * one exposed through the type description.
 */
#include "venturis/screens/collection/ContinueRelay.h"

#include "engine/reflect/Type.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void ContinueRelay::Describe(Type<ContinueRelay>& type) {
    type.Event("_onContinue", &ContinueRelay::_onContinue);
    type.Operation("Continue", &ContinueRelay::Continue);
}

void ContinueRelay::Continue() {
    OnContinue.Raise();
    _onContinue.Raise();
}

VANTEL_TYPE(ContinueRelay);

} // namespace Pelmar::Venturis
