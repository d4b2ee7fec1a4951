/*
 * The reason is handed straight to the text element, so _reason must be set before SetReason is
 * called.
 */
#include "trainer/screens/FailureScreen.h"

#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"

using namespace Vantel;

namespace KavrenTrainer {

void FailureScreen::Describe(Type<FailureScreen>& type) {
    type.Field("_reason", &FailureScreen::_reason);
}
VANTEL_TYPE(FailureScreen);

void FailureScreen::SetReason(const std::string& reason) {
    _reason->SetText(reason);
}

} // namespace KavrenTrainer
