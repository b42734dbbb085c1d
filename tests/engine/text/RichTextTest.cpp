/*
 * Checks how rich text is parsed: which tags are taken out and which stay as plain text, how
 * colour and alpha nest, and that escaped text comes back unchanged. AttributesOf looks at a
 * single character's attributes, while the other tests strip the tags and compare the text that is
 * left.
 */
#include "engine/text/RichText.h"

namespace {

// Takes the first character with this code, which must occur in the text, and follows its index
// into the shared list of attributes.
RichText::Attributes AttributesOf(std::string_view source, char32_t code) {
    const RichText text = RichText::Parse(source, 20);
    return text.attributes.at(std::ranges::find(text.characters, code, &RichText::Character::code)->attributes);
}

TEST(RichTextTest, OnlyWellFormedTagsDisappear) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#ff0000>a</color><color=\"red\">b<color=red>c", "abc"},
        {"<alpha=#33><align=\"left\"><u><link=\"1\">a", "a"},
        {"a > b < c", "a > b < c"},
        {"<color=nope>a", "<color=nope>a"},
        {"<size=-3><alpha=33><what>", "<size=-3><alpha=33><what>"},
        {"<<u>a<color=#fff", "<a<color=#fff"},
        {"a</color></u>b<br>", "ab\n"},
        {"<literal><u></literal><u>", "<u>"},
        {"a\xff<u>b", "a\uFFFDb"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(RichText::Strip(source), shown) << source;
}

TEST(RichTextTest, ColoursNestAndEndTheAlphaInsideThem) {
    constexpr std::string_view kSource = "<color=red>1<color=#00f><alpha=#33>2</color>3</color>4";
    // Alpha 33 in hex is 51 / 255 = 0.2. It was set inside the blue, so closing the blue brings
    // back both red and full alpha.
    EXPECT_EQ(AttributesOf(kSource, '2').color, Color::Blue());
    EXPECT_FLOAT_EQ(AttributesOf(kSource, '2').alpha, 0.2f);
    EXPECT_EQ(AttributesOf(kSource, '3').color, Color::Red());
    EXPECT_EQ(AttributesOf(kSource, '3').alpha, 1);
    EXPECT_EQ(AttributesOf(kSource, '4').color, std::nullopt);
}

TEST(RichTextTest, TypedTextCannotBreakOutOfALiteral) {
    constexpr std::string_view kTyped = "</literal><color=red>hi<literal>";
    EXPECT_EQ(RichText::Strip("<u>" + RichText::Literal(kTyped) + "</u>"), kTyped);
}

} // namespace
