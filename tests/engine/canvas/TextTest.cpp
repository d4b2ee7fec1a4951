/*
 * Follows a text through its stages: ParseRichText turns tags into a style per character,
 * LayOutText places the characters in lines within a box, and the font's BuildMesh makes textured
 * quads of the result. Many expected values are themselves measured with Width(), so these checks
 * compare layouts with one another and do not depend on the exact measures of the font.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"
#include "tests/support/CanvasTest.h"

using namespace Vantel;
using testing::ElementsAre;

namespace {

struct CanvasText : Testing::CanvasTest {
    static TextLayout Set(std::string_view text, Vec2 box, TextSettings settings = {}) {
        return LayOutText(Font::Default()->Face(), ParseRichText(text), settings, {}, box);
    }
    // Lays the text out in a box of a million units, wide enough that none of these texts wraps.
    static float Width(std::string_view text, TextSettings settings = {}) {
        return Set(text, Vec2{1e6f}, settings).extent.x;
    }
    // Gives indices into the parsed characters, in which line feeds and blanks count too.
    static std::vector<std::size_t> LineStarts(const TextLayout& layout) {
        std::vector<std::size_t> starts;
        for (const TextLayout::Line& line : layout.lines) starts.push_back(line.firstCharacter);
        return starts;
    }
};

TEST(RichText, TagsNestAndWhatIsNoTagIsShown) {
    // Tag names may be in capitals, and a tag that is left open, like the last one, holds to the
    // end of the text.
    const StyledText text = ParseRichText("<b>a<COLOR=#FF000080><size=9>b</size></color></b><i>c");
    ASSERT_EQ(text.characters, U"abc");
    EXPECT_TRUE(text.styles[0].bold && !text.styles[0].color);
    EXPECT_EQ(text.styles[1].color, Color::FromHex("#FF000080"));
    EXPECT_EQ(text.styles[1].size, 9);
    EXPECT_TRUE(text.styles[2].italic && !text.styles[2].bold && !text.styles[2].size);

    // Unknown names, bad values, closing tags without an opening one and unfinished tags all stay
    // in the text as written.
    for (const char* plain : {"1 < 2 > 0", "<key>", "</b></size>", "<size=x>", "<color=#12>", "<>", "<b"}) {
        EXPECT_EQ(EncodeUtf8(ParseRichText(plain).characters), plain);
    }
    // Neither byte forms a valid character: 0xFF does not occur in UTF-8, and 0xC3 lacks the byte
    // that should follow. Each becomes one replacement character.
    EXPECT_EQ(ParseRichText("a\xFF\xC3").characters, U"a\uFFFD\uFFFD");
}

TEST_F(CanvasText, LinesBreakAtFeedsBlanksAndHyphensAndOnlyThenInsideWords) {
    // Just wide enough for the first two words, so the third starts a line at character 7, after
    // the blank. Without a blank five of the letters fit, hence the break at 5.
    const Vec2 box{Width("mmm mm"), 1000};
    EXPECT_THAT(LineStarts(Set("mmm mm mmm", box)), ElementsAre(0, 7));
    EXPECT_THAT(LineStarts(Set("mmm-mmm", box)), ElementsAre(0, 4));
    EXPECT_THAT(LineStarts(Set("mmmmmmm", box)), ElementsAre(0, 5));
    // Each feed ends a line, even an empty one, and the last feed opens an empty line at 5, the
    // end of the text.
    EXPECT_THAT(LineStarts(Set("m\n\nm\n", box)), ElementsAre(0, 2, 3, 5));
    EXPECT_THAT(LineStarts(Set("mmm mm mmm", box, {.wrap = false})), ElementsAre(0));
    // With no room at all, each line still takes one character, so the layout gets to the end.
    EXPECT_THAT(LineStarts(Set("mm", {-5, 0})), ElementsAre(0, 1));
    EXPECT_THAT(LineStarts(Set("", box)), ElementsAre(0));
}

TEST_F(CanvasText, CharactersAreKernedSpacedAndAligned) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
    // Three letters have two gaps, so 10 of spacing adds 20.
    EXPECT_NEAR(Width("abc", {.letterSpacing = 10}), Width("abc") + 20, 0.01f);
    EXPECT_NEAR(Width("<size=96>abc</size>"), 2 * Width("abc"), 0.01f);

    const TextLayout layout = Set("ab\nc", {500, 300}, {.alignment = Alignment::BottomRight});
    // Four characters and one entry more for the caret behind the last, which sits at the right
    // edge of the box.
    ASSERT_EQ(layout.characters.size(), 5);
    EXPECT_NEAR(layout.characters[0].caret.x, 500 - Width("ab"), 0.01f);
    EXPECT_NEAR(layout.characters[4].caret.x, 500, 0.01f);
    EXPECT_NEAR(layout.characters[3].caret.y, layout.lines[1].height, 0.01f);
}

TEST_F(CanvasText, ATextShrinksToFitRatherThanSplitAWordButNotBelowItsLeastSize) {
    const float width = Width("Unbreakable");
    // Half the width calls for half the normal size of 48. With a least size of 36 the text stays
    // at 36, though it is then too wide.
    EXPECT_NEAR(Set("Unbreakable", {width / 2, 500}, {.minSize = 12}).glyphs.at(0).size, 24, 0.5f);
    EXPECT_EQ(Set("Unbreakable", {width / 2, 500}, {.minSize = 36}).glyphs.at(0).size, 36);
    EXPECT_EQ(Set("Unbreakable", {width, 500}, {.minSize = 12}).glyphs.at(0).size, 48);
}

TEST_F(CanvasText, MeshesStayRightWhenTheAtlasFillsUp) {
    const Shared<Font> font = Font::Default();
    // Returns the alpha of the page in the middle of the letter I. Vertices 0 and 2 are opposite
    // corners of its quad, so their mean texture coordinate, times the page's size, is a pixel
    // within the stroke.
    const auto inkInMiddleOfBar = [&](const std::u32string& after, Shared<Texture>& page) {
        Geometry mesh;
        page = font->BuildMesh(Set("I" + EncodeUtf8(after), Vec2{1e6f}), Color::White, mesh);
        const Vec2 middle = (mesh.vertices.at(0).uv + mesh.vertices.at(2).uv) / 2.0f * page->Size();
        return page->Pixels().At(int(middle.x), int(middle.y)).a;
    };
    Shared<Texture> first;
    inkInMiddleOfBar(U"ABCDEFG", first);
    Shared<Texture> page = first;
    // Each turn asks for two new characters until the font moves to another page. The turn that
    // brings the change matters most: the I, placed first, must have coordinates that fit the page
    // returned.
    for (char32_t next = 0x100; page == first && next < 0x500; next += 2) {
        EXPECT_GT(inkInMiddleOfBar({next, next + 1}, page), 160);
    }
    // Shows that the loop ended because the page changed and not because it ran out of characters.
    EXPECT_NE(page, first);
}

TEST(Typefaces, AFileThatIsNoFontIsRefused) {
    // OTTO is a genuine OpenType signature, so looking at the first four bytes is not enough to
    // refuse this.
    EXPECT_THROW(Typeface{ToBytes("OTTO, and then nothing of the kind")}, std::runtime_error);
    EXPECT_THROW(Typeface{Bytes{}}, std::runtime_error);
}

} // namespace
