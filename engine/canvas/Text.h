#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace Vantel {

class Font;

/// Shows UTF-8 text, with the tags of `ParseRichText`, sharp at any size. Lengths are in canvas units. Text that does
/// not fit runs over the rectangle's edge. Unlike other graphics it lets the pointer through, unless told otherwise.
class Text : public Graphic {
public:
    static void Describe(Type<Text>& type);
    Text() { _hitTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// As it reads on the screen, without its tags.
    std::string ShownText() const;

    float FontSize() const { return _settings.size; }
    void SetFontSize(float size) { ChangeSetting(_settings.size, size); }
    /// Above 0, the text shrinks to fit its rectangle, but no further than this.
    void SetMinSize(float size) { ChangeSetting(_settings.minSize, size); }
    float LetterSpacing() const { return _settings.letterSpacing; }
    void SetLetterSpacing(float spacing) { ChangeSetting(_settings.letterSpacing, spacing); }
    Alignment GetAlignment() const { return _settings.alignment; }
    void SetAlignment(Alignment alignment) { ChangeSetting(_settings.alignment, alignment); }

    /// Where the characters and lines lie in the object's own space. It holds until the text or its size changes.
    const TextLayout& Layout() { return LayoutFor(GetRect().LocalRect()); }
    /// The width without wrapping, and the height when wrapped to the present width, both at the full size.
    float PreferredWidth() const;
    float PreferredHeight() const;

    Shared<Texture> MainTexture() const override { return _atlas; }

protected:
    void BuildMesh(Geometry& mesh, const Rect& rect) override;
    Shared<Material> DefaultMaterial() const override;

private:
    template <class T>
    void ChangeSetting(T& setting, T value) {
        if (setting != value) InvalidateLayout();
        setting = value;
    }
    void InvalidateLayout();
    const TextLayout& LayoutFor(const Rect& rect);
    Vec2 Measure(float width) const;
    StyledText Styled() const;
    Font& GetFont() const;

    std::string _text;
    mutable Shared<Font> _font; ///< The default is loaded when it is first needed.
    TextSettings _settings;
    bool _richText = true;

    Shared<Texture> _atlas; ///< The one into which the mesh points.
    TextLayout _layout;
    std::optional<Rect> _laidOutRect;
};

} // namespace Vantel
