/*
 * Turns a string into a styled run, lays it out and has the font build the mesh. One layout is
 * cached together with the rectangle it was made for, and is shared by drawing and by callers who
 * ask where characters lie. A change of text or of a setting through its setter drops both that
 * layout and the mesh. Preferred sizes are measured apart and leave the cache alone.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/reflect/Type.h"
#include "engine/render/RenderSystem.h"

namespace Vantel {
namespace {
constexpr float Unbounded = 1e9f;
}

void Text::Describe(Type<Text>& type) {
    type.Base<Graphic>();
    type.Property("text", &Text::GetText, &Text::SetText);
    type.Field("font", &Text::_font);
    type.Property("size", &Text::FontSize, &Text::SetFontSize);
    type.Shorthand<float>("minSize", &Text::SetMinSize);
    type.Property("letterSpacing", &Text::LetterSpacing, &Text::SetLetterSpacing);
    type.Shorthand<float>("lineSpacing", [](Text& text, float factor) { text._settings.lineSpacing = factor; });
    type.Property("align", &Text::GetAlignment, &Text::SetAlignment);
    type.Shorthand<bool>("wrap", [](Text& text, bool wrap) { text._settings.wrap = wrap; });
    type.Field("richText", &Text::_richText);
    type.Operation("SetText", &Text::SetText);
}
VANTEL_TYPE(Text);

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    InvalidateLayout();
}

std::string Text::ShownText() const {
    return EncodeUtf8(Styled().characters);
}

float Text::PreferredWidth() const {
    return Measure(Unbounded).x;
}

float Text::PreferredHeight() const {
    return Measure(GetRect().Width()).y;
}

void Text::BuildMesh(Geometry& mesh, const Rect& rect) {
    // The font names the atlas that this mesh refers to, so the two are replaced together.
    _atlas = GetFont().BuildMesh(LayoutFor(rect), GetColor(), mesh);
}

Shared<Material> Text::DefaultMaterial() const {
    return RenderSystem::Get().DefaultMaterial("UI/Text");
}

void Text::InvalidateLayout() {
    _laidOutRect.reset();
    InvalidateMesh();
}

const TextLayout& Text::LayoutFor(const Rect& rect) {
    // An empty optional differs from every rectangle, so a reset forces a new layout even at the
    // same size. The returned reference shows the new content after the next layout.
    if (_laidOutRect != rect) _layout = LayOutText(GetFont().Face(), Styled(), _settings, rect.Min(), rect.Size());
    _laidOutRect = rect;
    return _layout;
}

Vec2 Text::Measure(float width) const {
    TextSettings settings = _settings;
    // Without a minimum there is no shrinking, so the result is the extent at full size.
    settings.minSize = 0;
    return LayOutText(GetFont().Face(), Styled(), settings, {}, {width, 0}).extent;
}

StyledText Text::Styled() const {
    return _richText ? ParseRichText(_text) : ParsePlainText(_text);
}

Font& Text::GetFont() const {
    if (!_font) _font = Font::Default();
    return *_font;
}

} // namespace Vantel
