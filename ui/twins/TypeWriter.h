#pragma once

#include <optional>

#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"

namespace Pelmar::Venturis {

/// A cursor that shows the character over which it stands.
class ITypeWriterSymbol {
public:
    virtual ~ITypeWriterSymbol() = default;
    /// `index` counts the typewriter's steps.
    virtual void Render(char32_t character, int index) = 0;
};

class GlyphTypeWriterSymbol final : public Vantel::Component, public ITypeWriterSymbol {
public:
    static void Describe(Vantel::Type<GlyphTypeWriterSymbol>& type);

    void Render(char32_t character, int index) override;

private:
    Vantel::Handle<Vantel::Text> _text;
};

/// Types out the text beside it behind a train of cursors, each time that it is enabled. It reads the text a frame
/// later, once that is localised, and puts all of it back when it is disabled. So set a new text while it is disabled.
class TypeWriter final : public Vantel::Component {
public:
    struct CursorSetting {
        static void Describe(Vantel::Type<CursorSetting>& type);

        Vantel::Shared<Vantel::Template> Prefab;
        Vantel::Vec2 Padding;
    };

    static void Describe(Vantel::Type<TypeWriter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Vantel::Routine Typing();
    void Prepare();
    bool StartsLine(std::size_t character) const;
    void MakeCursor();
    void MoveCursors(int step);
    void PlaceCursor(Vantel::RectTransform& cursor, int character, Vantel::Vec2 padding) const;

    float _timePerCharacter = 0.1f;
    std::vector<CursorSetting> _cursors; ///< The first leads.
    Vantel::Vec2 _cursorPivot{0, 1};
    Vantel::Handle<Vantel::Text> _text; ///< By default the one beside it.

    Vantel::RoutineHandle _typewriter;
    std::vector<Vantel::Handle<Vantel::RectTransform>> _instantiatedCursors;
    std::optional<std::string> _fullText;                  ///< With its tags. Nothing until it is prepared.
    std::u32string _characters;                            ///< Without them.
    std::vector<Vantel::TextLayout::Character> _charArray; ///< One more, for the text's end.
    std::vector<Vantel::TextLayout::Line> _lineArray;
    float _lineHeight = 0;
};

} // namespace Pelmar::Venturis
