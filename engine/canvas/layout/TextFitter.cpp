/*
 * Writes the text's preferred size plus padding to its own rectangle, on the chosen axes only.
 * Without a text the size stays as it is.
 */
#include "engine/canvas/layout/TextFitter.h"

#include "engine/canvas/Text.h"
#include "engine/reflect/Type.h"

namespace Vantel {

void TextFitter::Describe(Type<TextFitter>& type) {
    type.Field("width", &TextFitter::_width);
    type.Field("height", &TextFitter::_height);
    type.Field("padding", &TextFitter::_padding);
}
VANTEL_TYPE(TextFitter);

void TextFitter::Apply() {
    const Handle<Text> text = Object().GetComponentInChildren<Text>();
    if (!text) return;
    // The padding counts once for both sides together: 10 makes the rectangle 10 wider, not 20.
    if (_width) GetRect().SetWidth(text->PreferredWidth() + _padding.x);
    if (_height) GetRect().SetHeight(text->PreferredHeight() + _padding.y);
}

} // namespace Vantel
