/*
 * Converts the text once on enabling and again in every late step, so that what was written during
 * the step is converted too. It needs a `Text` on the same object.
 */
#include "ui/twins/OverrideCase.h"

#include <stdexcept>

#include "engine/reflect/Type.h"
#include "engine/runtime/Strings.h"

using namespace Vantel;

namespace Pelmar::Venturis {

void OverrideCase::Describe(Type<OverrideCase>& type) {
    type.Field("_case", &OverrideCase::_case);
}

void OverrideCase::OnEnable() {
    _text = GetComponent<Text>();
    Rewrite();
}

void OverrideCase::Rewrite() {
    switch (_case) {
        case Case::Upper: return _text->SetText(Strings::Upper(_text->GetText()));
        case Case::Lower: return _text->SetText(Strings::Lower(_text->GetText()));
    }
    // Reached only if `_case` holds a number outside the enum, as both members return above.
    throw std::out_of_range("There is no such case of text");
}

VANTEL_TYPE(OverrideCase);

} // namespace Pelmar::Venturis
