/*
 * Checks text from markup to pixels: colour tags, glyph shaping in both directions, line breaking,
 * symbols that stand for sprites, and the Label that shows the result. Most tests parse a string
 * into coloured characters, shape it with the "text" font and compare glyph clusters or line
 * spans, which are indices into the parsed characters and not into the UTF-8 source. The Label
 * tests load a layout instead and measure or draw it.
 */
#include "engine/widgets/Label.h"
#include "engine/base/Unicode.h"
#include "engine/layout/Layout.h"
#include "engine/text/Symbols.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Text : public EngineTest {
protected:
    // The flag is the direction of the canvas, not a command: the letters can overrule it, as the
    // IsRightToLeft checks below show.
    static ShapedText Shape(std::string_view text, bool rightToLeft = false) {
        return {ParseMarkup(text), Font::Named("text"), rightToLeft};
    }

    // Spans count code points of the parsed text, so each is cut from characters and then encoded,
    // never cut from the source bytes.
    static std::vector<std::string> Lines(std::string_view text, float ems) {
        const ShapedText shaped = Shape(text);
        std::vector<std::string> lines;
        for (const LineSpan& line : shaped.Wrap(ems))
            lines.push_back(EncodeUtf8(shaped.Text().characters.substr(line.begin, line.end - line.begin)));
        return lines;
    }
};

TEST_F(Text, ColourTagsNestAndOtherBracketsStay) {
    // Colours form a stack: b is red, c green with alpha 0x80 = 128/255, the first [-] returns d
    // to red and the second returns e to no colour. The third finds nothing to close, yet it is
    // still removed from the text.
    const ColoredText text = ParseMarkup("a[ff0000]b[00FF0080]c[-]d[-]e[-]");
    const Color red{1, 0, 0, 1};
    EXPECT_EQ(text.characters, U"abcde");
    EXPECT_THAT(text.colors, ElementsAre(std::nullopt, red, Color{0, 1, 0, 128 / 255.f}, red, std::nullopt));
    // A tag needs six or eight hex digits and its closing bracket; seven digits, a sign or a
    // missing bracket leave the text as it was.
    for (const char* plain : {"[", "[]", "[FC]", "[GG0000]", "[FF0000", "[1234567]", "[+12345]", "]["})
        EXPECT_EQ(StripMarkup(plain), plain);
}

TEST_F(Text, EveryScriptAndSymbolHasGlyphs) {
    for (const char* text :
         {"Seleção", "축구 ㅈ", "كرة القدم", "پیروزی گل‌ها", "▲ ▼ ▶ ※ (*｀д´) … •"})
        EXPECT_FALSE(Shape(text).HasMissingGlyph()) << text;
}

TEST_F(Text, ArabicIsJoinedAndReorderedAroundNumbers) {
    const ShapedText text = Shape("مم 12", true);
    const std::vector<Glyph> glyphs = text.Shape({0, 5}).glyphs;
    std::vector<size_t> order;
    std::ranges::transform(glyphs, std::back_inserter(order), &Glyph::cluster);
    // Glyphs run from left to right. The number 12 (3, 4) keeps its own order at the left end,
    // followed by the space (2) and the two letters in reverse (1, 0).
    ASSERT_THAT(order, ElementsAre(3, 4, 2, 1, 0));
    // Both glyphs are the same letter, but joining gives its last and first positions different
    // shapes.
    EXPECT_NE(glyphs[3].index, glyphs[4].index);
    EXPECT_FALSE(Shape("3 / 10", true).IsRightToLeft());
    EXPECT_TRUE(Shape("Norvale فاز", true).IsRightToLeft());
}

TEST_F(Text, ALineShapedAgainKeepsTheOrderOfItsParagraphsDirection) {
    const auto clusters = [](bool rightToLeft) {
        std::vector<size_t> order;
        std::ranges::transform(Font::Named("text").Shape(U"ab مم", rightToLeft), std::back_inserter(order),
                               &Glyph::cluster);
        return order;
    };
    // The second round repeats both directions, so a stored result that ignored the direction
    // would show up in the wrong order.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(clusters(false), ElementsAre(0, 1, 2, 4, 3));
        EXPECT_THAT(clusters(true), ElementsAre(4, 3, 2, 0, 1));
    }
}

TEST_F(Text, LinesBreakAtWordsInLogicalOrder) {
    EXPECT_THAT(Lines("one two three\n\nfour", 4), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(Lines("경기에서 승리하면", 7), ElementsAre("경기에서", "승리하면"));
    EXPECT_THAT(Lines("الأول الثاني", 3), ElementsAre("الأول", "الثاني"));
    // Even with no width at all a line takes one character, so wrapping moves forward and ends.
    EXPECT_THAT(Lines("mmm", 0), ElementsAre("m", "m", "m"));
}

TEST_F(Text, ALabelShrinksBeforeItIsCut) {
    Label& label = Load(R"(<Label anchor="center" size="20" literal="Harbour City"/>)").Require<Label>();
    const Vec2 natural = SizeOf(label.GetObject());
    // At three quarters of its natural width the text still fits by shrinking; at half it has to
    // be cut. The object's height stays the same throughout.
    for (const auto& [share, isCut] : {std::pair{1.f, false}, {0.75f, false}, {0.5f, true}}) {
        label.GetObject().EditBox().size[kX] = natural.x * share;
        EXPECT_EQ(label.IsCut(), isCut) << share;
        EXPECT_EQ(SizeOf(label.GetObject()).y, natural.y);
    }
    // The box is still at half width from the last round; a second line gives the text room
    // without a cut, at the price of height.
    label.SetMaxLines(2);
    EXPECT_FALSE(label.IsCut());
    EXPECT_GT(SizeOf(label.GetObject()).y, natural.y);
}

TEST_F(Text, HostileTextIsHarmless) {
    Label& label = Load(R"(<Label anchor="center" width="200" lines="3"/>)").Require<Label>();
    // The explicit length of 3 keeps the bytes after the embedded null. The last string joins a
    // right-to-left override, a combining mark without a base, an emoji and a colour tag that is
    // never closed.
    for (const std::string& text :
         {std::string(10000, 'W'), std::string(500, '\n'), std::string("\xFF\0\xC3", 3),
          std::string(300, ' '), std::string("\u202E\u0301😀[FF0000]")}) {
        label.SetText(text);
        EXPECT_LE(SizeOf(label.GetObject()).y, 64);
        Screenshot();
    }
}

TEST_F(Text, SymbolsStandInTheLineAsSquares) {
    SetTextSymbols({{"@01", "badge"}, {"@1", "tabOn"}});
    ColoredText text = ParseMarkup("[FF0000]a@01[-]b@1@0");
    ReplaceSymbols(text);
    // The six are a, symbol 0, b, symbol 1, and then "@" and "0", which match no entry and stay as
    // plain characters. A symbol's number is its position in the table, and colors shrinks in step
    // with characters.
    ASSERT_EQ(text.characters.size(), 6u);
    EXPECT_EQ(SymbolOf(text.characters[1]), 0);
    EXPECT_EQ(SymbolOf(text.characters[3]), 1);
    EXPECT_EQ(SymbolOf(text.characters[0]), -1);
    ASSERT_EQ(text.colors.size(), 6u);
    EXPECT_EQ(text.colors[1], (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.colors[2], std::nullopt);
    EXPECT_EQ(SymbolSprite(1), "tabOn");
    EXPECT_EQ(SymbolSprite(2), "");

    const ShapedText shaped(text, Font::Named("text"), false);
    EXPECT_FALSE(shaped.HasMissingGlyph());
    // A symbol is 1.3 em wide, which at size 40 makes the 52 pixels expected of the label below.
    EXPECT_FLOAT_EQ(shaped.WidthOf({1, 2}), 1.3f);
    EXPECT_FLOAT_EQ(shaped.WidthOf({3, 4}), 1.3f);
    EXPECT_EQ(shaped.ShapeCut({0, 6}, 2.5f).glyphs.back().symbol, -1) << "the ellipsis is no symbol";

    // Drawn, the symbol is its sprite, and in Arabic too.
    Label& label = Load(R"(<Label anchor="center" size="40" literal="@01"/>)").Require<Label>();
    const Vec2 size = SizeOf(label.GetObject());
    EXPECT_NEAR(size.x, 52, 1);
    const Pixel middle = Screenshot().At(640, 360);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 120);
    label.SetText("مرحبا @01 @05");
    EXPECT_FALSE(label.HasMissingGlyph());
}

// A symbol takes the direction of the text around it, as the sequence that it stands for would.
TEST_F(Text, SymbolsAreNeutralInDirection) {
    SetTextSymbols({{"@01", "badge"}, {"@05", "tabOn"}});
    const auto shape = [](std::string_view source, bool canvasRightToLeft) {
        ColoredText text = ParseMarkup(source);
        ReplaceSymbols(text);
        return ShapedText(text, Font::Named("text"), canvasRightToLeft);
    };
    // Lists symbols as they appear on screen from left to right; ordinary glyphs carry a negative
    // symbol and are skipped.
    const auto symbolsLeftToRight = [](const ShapedText& shaped) {
        std::vector<int> symbols;
        for (const Glyph& glyph : shaped.Shape({0, shaped.Text().characters.size()}).glyphs) {
            if (glyph.symbol >= 0)
                symbols.push_back(glyph.symbol);
        }
        return symbols;
    };
    // Read from the right, the first emoticon comes first.
    const ShapedText arabic = shape("مرحبا @01 @05", true);
    EXPECT_TRUE(arabic.IsRightToLeft());
    EXPECT_THAT(symbolsLeftToRight(arabic), ElementsAre(1, 0));
    // The leading symbol has no say, so the Arabic letters after it decide, even on a
    // left-to-right canvas.
    EXPECT_TRUE(shape("@01 مرحبا", false).IsRightToLeft());
    EXPECT_THAT(symbolsLeftToRight(shape("hello @01 @05", false)), ElementsAre(0, 1));
}

} // namespace
} // namespace engine
