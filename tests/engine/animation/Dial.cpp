/*
 * Tells the type system which fields, event and operation of a Dial data may name; notes and
 * writes are left out and stay for the tests alone.
 */
#include "tests/engine/animation/Dial.h"

namespace Testing {

void Dial::Describe(Vantel::Type<Dial>& type) {
    type.Field("level", &Dial::level);
    type.Field("tint", &Dial::tint);
    type.Field("label", &Dial::label);
    type.Event("onPress", &Dial::onPress);
    type.Operation("Note", &Dial::Note);
}
VANTEL_TYPE(Dial);

} // namespace Testing
