/*
 * Checks text layout from measuring to hit testing: line breaks, shrinking and shortening,
 * alignment, links, carets and the choice of fonts. Arranged lays out a text in a box, and WidthOf
 * measures one in the default style. Most box widths come from WidthOf, so that the expectations
 * follow the fonts' real widths instead of fixed numbers.
 */
#include "engine/text/TextLayout.h"

namespace {

TextLayout Arranged(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout;
    layout.SetText(text, style);
    layout.Arrange(box);
    return layout;
}

float WidthOf(std::string_view text) {
    return Arranged(text, {}, {}).Measure().x;
}

/// The text of each line.
std::vector<std::string> Lines(std::string_view text, float width) {
    const TextLayout layout = Arranged(text, {}, {0, 0, width, 1000});
    // Groups bytes by the height of their caret. Since y grows upwards, the descending order puts
    // the top line first.
    std::map<float, std::string, std::greater<>> lines;
    for (size_t offset = 0; offset < text.size(); ++offset)
        lines[layout.CaretRect(offset).y] += text[offset];
    std::vector<std::string> texts;
    for (const auto& [y, line] : lines)
        texts.push_back(line);
    return texts;
}

TEST(TextLayoutTest, BreaksLinesWhereEachScriptAllows) {
    using testing::ElementsAre;
    // A space stays at the end of the line that it breaks. A word too wide for a line is split
    // inside.
    EXPECT_THAT(Lines("one two three", WidthOf("one two")), ElementsAre("one two ", "three"));
    EXPECT_THAT(Lines("a\n\nb", 500), ElementsAre("a\n", "\n", "b"));
    EXPECT_THAT(Lines("mmmmm", WidthOf("mmm")), ElementsAre("mmm", "mm"));
    // Korean breaks at the space although more syllables would fit. Japanese may break between
    // characters, but a full stop must not begin a line, so the character before it moves down
    // too.
    EXPECT_THAT(Lines("장비 강화하기", WidthOf("장비 강화하")), ElementsAre("장비 ", "강화하기"));
    EXPECT_THAT(Lines("装備強化。", WidthOf("装備強化")), ElementsAre("装備強", "化。"));
    // Even with no width, each line takes one character, so the breaking comes to an end.
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
}

TEST(TextLayoutTest, FitsTheRoomThatItMeasured) {
    TextLayout layout;
    layout.SetText("The <size=150%>quick</size> brown fox jumps over the lazy dog", {.size = 17, .minSize = 8});
    for (const float width : {TextLayout::kUnbounded, 200.0f, 93.7f}) {
        const Vec2 size = layout.Measure(width);
        // The box is exactly the measured size, so the slightest difference in rounding between
        // measuring and arranging would shrink the text or wrap it again.
        layout.Arrange({5, 5, size.x, size.y});
        EXPECT_EQ(layout.Size(), size);
        EXPECT_EQ(layout.FontSize(), 17);
        EXPECT_FALSE(layout.Overflows());
    }
}

TEST(TextLayoutTest, ShrinksThenShortensThenOverflows) {
    constexpr std::string_view kText = "Enchantment";
    // The box has about three quarters of the word's width, so the word fits only at a smaller
    // size.
    const Rect box{0, 0, WidthOf(kText) * 0.76f, 70};
    const TextLayout shrunk = Arranged(kText, {.minSize = 12}, box);
    EXPECT_EQ(shrunk.FontSize(), 18) << "the largest size that keeps the word whole";
    EXPECT_FALSE(shrunk.Overflows());

    // The least size of 22 is above the 18 that fits, so shrinking is not enough and the end must
    // be cut.
    const TextLayout cut = Arranged(kText, {.minSize = 22, .wrap = false, .overflow = TextOverflow::Ellipsis}, box);
    EXPECT_TRUE(cut.IsTruncated());
    EXPECT_FALSE(cut.Overflows());
    EXPECT_LE(cut.Glyphs().back().origin.x + cut.Glyphs().back().advance, box.XMax());
    // Height cuts as well: two of the three lines have room in 70.
    EXPECT_EQ(Arranged("a\nb\nc", {.overflow = TextOverflow::Ellipsis}, box).LineCount(), 2);

    EXPECT_TRUE(Arranged(kText, {.minSize = 22, .wrap = false}, box).Overflows());
    EXPECT_TRUE(Arranged("a\nb\nc", {}, box).Overflows());
    EXPECT_FALSE(Arranged("", {}, {}).Overflows());
}

TEST(TextLayoutTest, AnAlignTagOverridesTheStyleForItsLines) {
    const TextLayout layout = Arranged("a\n<align=\"left\">b", {.align = TextAlign::Right}, {10, 0, 200, 60});
    // Offset 1 is the end of the first line, at the box's right edge, 10 + 200. The second line
    // starts at its left edge, 10.
    EXPECT_FLOAT_EQ(layout.CaretRect(1).x, 210);
    EXPECT_FLOAT_EQ(layout.Glyphs().back().origin.x, 10);
}

TEST(TextLayoutTest, FindsALinkOnEveryLineThatItSpans) {
    const TextLayout layout = Arranged("go <link=\"42\">far\naway</link> now", {}, {0, 0, 300, 60});
    // The upper line is hit at y 45 and the lower at y 15. The link covers the end of the one and
    // the start of the other.
    EXPECT_EQ(layout.LinkAt({WidthOf("go f"), 45}), "42");
    EXPECT_EQ(layout.LinkAt({5, 15}), "42");
    EXPECT_EQ(layout.LinkAt({5, 45}), std::nullopt);
    EXPECT_EQ(layout.LinkAt({WidthOf("away no"), 15}), std::nullopt);
}

TEST(TextLayoutTest, CaretPlacesAndPointsAgree) {
    const TextLayout layout = Arranged("fi한😀 \nb \n", {.rich = false}, {0, 0, 300, 90});
    // These are the byte offsets where characters begin, with 한 taking three bytes from 2 and the
    // emoji four from 5. 14 is the empty line after the last break.
    for (const size_t offset : {0, 1, 2, 5, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(layout.OffsetAt(layout.CaretRect(offset).Center()), offset);
    EXPECT_EQ(layout.SelectionRects(1, 12).size(), 2u);
}

TEST(TextLayoutTest, TakesEachCharacterFromAFontThatHasIt) {
    const TextLayout layout = Arranged("a<b>한</b>👨‍👩‍👧<icon=sword>★", {}, {0, 0, 500, 30});
    std::vector<FontId> fonts;
    for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
        // Glyph 0 is a font's sign for a missing character.
        EXPECT_NE(placed.glyph.index, 0);
        fonts.push_back(placed.glyph.font);
    }
    // The family emoji is three people joined by zero-width joiners, and must come out as a single
    // glyph.
    EXPECT_EQ(fonts, (std::vector{FontId::Sans, FontId::SansBold, FontId::Emoji, FontId::Icons, FontId::Sans}));
}

} // namespace
