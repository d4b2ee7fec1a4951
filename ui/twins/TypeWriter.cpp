/*
 * Types a text character by character behind moving cursors. Enabling starts Typing, which waits
 * for localisation and has Prepare copy the full layout before the text is emptied. Each step
 * moves the cursors over that copy and shows a longer beginning of the source, lagging by the
 * number of cursors. Layout positions count shown characters, source positions count tags too, so
 * the two must not be mixed. Disabling stops the routine, restores the text and destroys the
 * cursors.
 */
#include "ui/twins/TypeWriter.h"

#include <algorithm>

#include "engine/canvas/text/RichText.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/reflect/Type.h"
#include "engine/routine/Wait.h"
#include "ui/twins/Widgets.h"

using namespace Vantel;

namespace Pelmar::Venturis {

namespace {

constexpr float LineStartTolerance = 0.001f;

/// Where the character at `from` ends, or the one after the tags that stand there.
std::size_t EndOfCharacter(std::u32string_view source, std::size_t from, bool hasTags) {
    // From the start, since a closing tag is one only after its opening.
    const auto shownUpTo = [source](std::size_t end) {
        return ParseRichText(EncodeUtf8(source.substr(0, end))).characters.size();
    };
    while (hasTags && source.substr(from).starts_with(U'<')) {
        const std::size_t close = source.find(U'>', from);
        // A tag adds no shown character. In "<b>Hi" both counts are 0, so the search goes on from
        // 3 and ends at 4; a bracket that is itself shown is typed as a character.
        if (close == source.npos || shownUpTo(close + 1) != shownUpTo(from)) break;
        from = close + 1;
    }
    return std::min(from + 1, source.size());
}

/// An unfinished text gets a line feed where its last line starts, or half a word would sit on the line before.
std::string Beginning(std::u32string_view source, std::size_t length, std::size_t lineStart) {
    std::u32string text{source.substr(0, length)};
    // If "one two" wraps before "two", a length of 5 and a lineStart of 4 give "one ", a line feed
    // and "t". A line that already follows a line feed needs no second one.
    if (length < source.size() && lineStart > 0 && source[lineStart - 1] != U'\n') text.insert(lineStart, 1, U'\n');
    return EncodeUtf8(text);
}

} // namespace

void GlyphTypeWriterSymbol::Describe(Type<GlyphTypeWriterSymbol>& type) {
    type.Field("_text", &GlyphTypeWriterSymbol::_text);
}

void GlyphTypeWriterSymbol::Render(char32_t character, int) {
    _text->SetText(EncodeUtf8({&character, 1}));
}

void TypeWriter::CursorSetting::Describe(Type<CursorSetting>& type) {
    type.Field("Prefab", &CursorSetting::Prefab);
    type.Field("Padding", &CursorSetting::Padding);
}

void TypeWriter::Describe(Type<TypeWriter>& type) {
    type.Field("_timePerCharacter", &TypeWriter::_timePerCharacter);
    type.Field("_cursors", &TypeWriter::_cursors);
    type.Field("_cursorPivot", &TypeWriter::_cursorPivot);
    type.Field("_text", &TypeWriter::_text);
}

void TypeWriter::OnEnable() {
    if (!_text) _text = GetComponent<Text>();
    _typewriter = StartRoutine(Typing());
}

void TypeWriter::OnDisable() {
    _typewriter.Stop();
    // Without _fullText, Prepare has not run and the text is still whole.
    if (_fullText && _text) _text->SetText(*_fullText);
    _fullText.reset();
    for (const Handle<RectTransform>& cursor : std::exchange(_instantiatedCursors, {})) {
        if (cursor) cursor->Object().Destroy();
    }
}

Routine TypeWriter::Typing() {
    const Handle<PelmarText> localized = _text->GetComponent<PelmarText>();
    co_await NextFrame{};
    co_await Until{[&localized] { return !localized || localized->Localized(); }};
    Prepare();

    const std::u32string source = DecodeUtf8(*_fullText);
    std::size_t typed = 0;
    std::size_t lineStart = 0;
    const int trainLength = static_cast<int>(_cursors.size());
    const int places = static_cast<int>(_charArray.size());

    // Three characters make 4 places, and with 2 cursors 6 steps: steps 2 to 5 type, the last one
    // taking in any closing tags at the text's end.
    for (int step = 0; step < places + trainLength; ++step) {
        if (step >= trainLength) {
            if (StartsLine(step - trainLength)) lineStart = typed;
            typed = EndOfCharacter(source, typed, source != _characters);
            _text->SetText(Beginning(source, typed, lineStart));
        } else {
            MakeCursor();
        }

        if (step < places) {
            MoveCursors(step);
        } else if (const int spent = step - places + 1; spent < std::ssize(_instantiatedCursors)) {
            // The leader stays at the text's end, and the followers are hidden one a step.
            _instantiatedCursors[spent]->Object().SetActive(false);
        }
        co_await Seconds{_timePerCharacter};
    }
}

void TypeWriter::Prepare() {
    // The alignment comes first because it changes the layout, and the text is emptied last
    // because everything in between is read from it.
    _text->SetAlignment(Alignment::TopLeft);
    const TextLayout& layout = _text->Layout();
    _charArray = layout.characters;
    _lineArray = layout.lines;
    _lineHeight = _text->PreferredHeight() / static_cast<float>(_lineArray.size());
    _fullText = _text->GetText();
    _characters = DecodeUtf8(_text->ShownText());
    _text->SetText("");
    MakeCursor();
}

bool TypeWriter::StartsLine(std::size_t character) const {
    return std::ranges::count(_lineArray, character, &TextLayout::Line::firstCharacter) > 0;
}

void TypeWriter::MakeCursor() {
    if (_instantiatedCursors.size() == _cursors.size()) return;
    // The count of cursors made is the next index, so both lists keep the same order, on which
    // MoveCursors relies.
    const Handle<SceneObject> cursor = _cursors[_instantiatedCursors.size()].Prefab->Instantiate(&GetTransform());
    _instantiatedCursors.push_back(cursor->GetComponent<RectTransform>());
}

void TypeWriter::MoveCursors(int step) {
    for (int k = 0; k < std::ssize(_instantiatedCursors); ++k) {
        RectTransform& cursor = *_instantiatedCursors[k];
        // At step 5 the leader stands over character 5 and the next cursor over 4. A negative
        // result means that the cursor has not entered yet.
        const int character = step - k;
        cursor.Object().SetActive(character >= 0);
        if (character < 0) continue;

        const bool trails = k > 0;
        PlaceCursor(cursor, character, _cursors[k].Padding + Vec2{trails ? _charArray[character].width : 0, 0});
        const Handle<ITypeWriterSymbol> symbol = cursor.GetComponent<ITypeWriterSymbol>();
        // The last place has a caret but no character to render.
        if (trails && symbol && character < std::ssize(_characters)) symbol->Render(_characters[character], step);
    }
}

void TypeWriter::PlaceCursor(RectTransform& cursor, int character, Vec2 padding) const {
    const Vec2 caret = _charArray[character].caret;
    // Lines start level with the first character, since Prepare aligns the text left. There the x
    // padding is dropped and the y padding kept.
    if (caret.x - _charArray.front().caret.x < LineStartTolerance) padding.x = 0;
    cursor.SetPivot(_cursorPivot);
    cursor.SetHeight(_lineHeight);
    cursor.SetLocalPosition({caret + padding + Vec2{_text->LetterSpacing(), 0}, 0});
}

VANTEL_TYPE(GlyphTypeWriterSymbol);
VANTEL_TYPE(TypeWriter);

} // namespace Pelmar::Venturis
