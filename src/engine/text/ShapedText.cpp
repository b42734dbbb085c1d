/*
 * Shapes a text once, in ems, and then breaks it into rows for whatever width is asked. The
 * constructor parses the text, swaps out unprintable characters, finds where words start, and
 * shapes runs of one font. The parsed characters, the codes and the word starts all share one
 * index, which is also what a glyph's cluster refers to, so no step may add or drop a character.
 * Breaking and shortening only read the finished items and give back ranges of them.
 */
#include "engine/text/ShapedText.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace {

constexpr char32_t kJoiner = U'\u200D';
constexpr char32_t kEmojiSelector = U'\uFE0F';
// Characters below this go straight to the text's own font, unless an emoji selector follows.
constexpr char32_t kFirstSymbol = U'\u00A9';
/// Forgives rounding, so that a text always fits the width that was measured for it.
constexpr float kWidthSlack = 1e-3f;

bool IsHangul(char32_t code) {
    return code >= U'\uAC00' && code <= U'\uD7A3';
}

// Blanks at the end of a row take no width. The zero-width space is among them because control
// characters are turned into it.
bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\u3000' || code == U'\u200B';
}

/// Control characters have no glyphs.
char32_t Printable(char32_t code) {
    if (code == U'\t')
        return U' ';
    // Replaced rather than removed, to keep the indices in step. The line feed stays, since it
    // ends rows later on.
    return code != U'\n' && (code < U' ' || code == 0x7F) ? U'\u200B' : code;
}

// Whether the character attaches to the one before it, and so must be shaped in the same font.
bool ContinuesCluster(char32_t code) {
    return code == kJoiner || u_hasBinaryProperty(UChar32(code), UCHAR_GRAPHEME_EXTEND) ||
           u_hasBinaryProperty(UChar32(code), UCHAR_EMOJI_MODIFIER);
}

// `previous` must be the font chosen for the character just before `index`.
FontId ChooseFont(std::u32string_view text, size_t index, FontId own, FontId previous) {
    const char32_t code = text[index];
    const bool asksForEmoji = index + 1 < text.size() && text[index + 1] == kEmojiSelector;
    if (code < kFirstSymbol && !asksForEmoji)
        return own;
    // Keeps a cluster in one font, since a change would split it between two runs. After a joiner
    // that holds only within an emoji, so that a joined sequence can become a single glyph.
    if (index > 0 && (ContinuesCluster(code) || (text[index - 1] == kJoiner && previous == FontId::Emoji)))
        return previous;
    if (u_charType(UChar32(code)) == U_PRIVATE_USE_CHAR)
        return FontId::Icons;
    const bool prefersEmoji = asksForEmoji || u_hasBinaryProperty(UChar32(code), UCHAR_EMOJI_PRESENTATION);
    // Emoji is used if the character asks for it or the own font lacks it, but only if the emoji
    // font has it. Otherwise the own font is used, even without a glyph.
    return (prefersEmoji || !Fonts::Covers(own, code)) && Fonts::Covers(FontId::Emoji, code) ? FontId::Emoji : own;
}

// Opened once and shared by all calls, each of which sets its own text. Null if it could not be
// opened.
UBreakIterator* LineBreaker() {
    static const auto breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>(ubrk_open(UBRK_LINE, "en", nullptr, 0, &status),
                                                                      ubrk_close);
    }();
    return breaker.get();
}

/// For each character, whether a line may begin with it.
std::vector<bool> FindWordStarts(std::u32string_view text) {
    std::u16string units;
    // ICU counts in UTF-16 units, so this maps each unit back to its character. For a letter, an
    // emoji and a letter it holds 0, 1, 1, 2, and a break at unit 3 belongs to character 2.
    std::vector<size_t> characterOfUnit;
    for (size_t i = 0; i < text.size(); ++i) {
        if (U_IS_BMP(text[i]))
            units += char16_t(text[i]);
        else
            units += {U16_LEAD(text[i]), U16_TRAIL(text[i])};
        characterOfUnit.resize(units.size(), i);
    }

    std::vector<bool> starts(text.size());
    UBreakIterator* breaker = LineBreaker();
    // Without a breaker no word starts are known, and long rows break between clusters.
    if (!breaker)
        return starts;
    UErrorCode status = U_ZERO_ERROR;
    // The iterator keeps a pointer to the units and does not copy them, so they must stay
    // unchanged during the loop.
    ubrk_setText(breaker, units.data(), int32_t(units.size()), &status);
    // The boundary at the very end is left out, as no character begins there. Units above 0 also
    // make `i - 1` valid below.
    for (int32_t unit = ubrk_next(breaker); unit > 0 && size_t(unit) < units.size(); unit = ubrk_next(breaker)) {
        const size_t i = characterOfUnit[size_t(unit)];
        // Korean has spaces, and reads better broken at them than between any two syllables.
        starts[i] = !(IsHangul(text[i]) && IsHangul(text[i - 1]));
    }
    return starts;
}

// Shapes each stretch of one font in a single call, so that its glyphs can combine. The whole text
// is passed along with the range, and clusters are indices into the whole.
std::vector<ShapedGlyph> ShapeRuns(const RichText& rich, std::u32string_view codes, const TextStyle& style) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(codes.size());
    size_t runBegin = 0;
    FontId runFont = FontId::Sans;
    for (size_t i = 0; i < codes.size(); ++i) {
        const bool bold = style.bold || rich.attributes[rich.characters[i].attributes].bold;
        const FontId font = ChooseFont(codes, i, FontFor(style.typeface, bold), runFont);
        // A line feed ends its run, or a combining mark after it would join its cluster.
        if (i > 0 && (font != runFont || codes[i - 1] == U'\n'))
            Fonts::Shape(runFont, codes, std::exchange(runBegin, i), i, glyphs);
        runFont = font;
    }
    if (!codes.empty())
        Fonts::Shape(runFont, codes, runBegin, codes.size(), glyphs);
    return glyphs;
}

} // namespace

FontId FontFor(Typeface typeface, bool bold) {
    if (typeface == Typeface::Serif)
        return bold ? FontId::SerifBold : FontId::Serif;
    return bold ? FontId::SansBold : FontId::Sans;
}

ShapedText::ShapedText(std::string_view text, const TextStyle& style) {
    RichText rich = style.rich ? RichText::Parse(text, style.size) : RichText::Plain(text);
    std::u32string codes;
    for (const RichText::Character& character : rich.characters)
        codes += Printable(character.code);
    const std::vector<bool> wordStarts = style.wrap ? FindWordStarts(codes) : std::vector<bool>(codes.size());

    items.reserve(codes.size());
    for (const ShapedGlyph& glyph : ShapeRuns(rich, codes, style)) {
        const RichText::Character& character = rich.characters[glyph.cluster];
        const float scale = rich.attributes[character.attributes].scale;
        Item item{glyph, character.offset, character.attributes};
        // Several glyphs may share a cluster, and only the first of them may begin a row.
        item.startsCluster = items.empty() || items.back().cluster != glyph.cluster;
        item.startsWord = item.startsCluster && wordStarts[glyph.cluster];
        item.blank = IsBlank(codes[glyph.cluster]);
        item.endsLine = codes[glyph.cluster] == U'\n';
        // A line feed takes no room, whatever glyph the font gave for it.
        item.advance *= item.endsLine ? 0 : scale;
        item.offsetX *= scale;
        item.offsetY *= scale;
        items.push_back(item);
    }
    // Moved only now, because the loop above still reads the scales.
    attributes = std::move(rich.attributes);
    links = std::move(rich.links);
}

std::vector<ShapedText::Row> ShapedText::Wrap(float width) const {
    std::vector<Row> rows;
    size_t begin = 0;
    while (begin < items.size()) {
        rows.push_back(NextRow(begin, width));
        begin = rows.back().end;
    }
    // Text that ends in a line feed has an empty row after it, and empty text has one row, so the
    // caret has somewhere to stand.
    if (items.empty() || items.back().endsLine)
        rows.push_back(MakeRow(begin, begin));
    return rows;
}

// Remembers the latest word and cluster starts while adding up advances, and goes back to one of
// them when the width is passed. With letters of 0.5, a space of 0.25 and a width of 1.3, "ab cd"
// passes it at "c" and gives the row "ab " with a width of 1.
ShapedText::Row ShapedText::NextRow(size_t begin, float width) const {
    size_t word = begin;
    size_t cluster = begin;
    float x = 0;
    for (size_t i = begin; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.endsLine)
            return MakeRow(begin, i + 1);
        word = item.startsWord ? i : word;
        cluster = item.startsCluster ? i : cluster;
        x += item.advance;
        // Blanks may hang over the edge. The last condition puts at least one cluster in a row,
        // without which Wrap would not end.
        if (x > width + kWidthSlack && !item.blank && cluster > begin) {
            Row row = MakeRow(begin, word > begin ? word : cluster);
            row.splitsWord = word == begin;
            return row;
        }
    }
    return MakeRow(begin, items.size());
}

// A negative width gives an empty row, which leaves room for an ellipsis alone.
ShapedText::Row ShapedText::Shortened(const Row& row, float width) const {
    size_t end = row.begin;
    for (float x = 0; end < row.visibleEnd && x + items[end].advance <= width; ++end)
        x += items[end].advance;
    // The width may run out in the middle of a cluster, which must be dropped whole.
    while (end > row.begin && end < items.size() && !items[end].startsCluster)
        --end;
    Row shortened = MakeRow(row.begin, end);
    shortened.end = shortened.visibleEnd;
    // Keeps the height of the line, even if its largest glyph was cut off.
    shortened.scale = row.scale;
    return shortened;
}

ShapedText::Row ShapedText::MakeRow(size_t begin, size_t end) const {
    Row row{begin, end, end};
    while (row.visibleEnd > begin && items[row.visibleEnd - 1].blank)
        --row.visibleEnd;
    for (size_t i = begin; i < row.visibleEnd; ++i) {
        const float scale = attributes[items[i].attributes].scale;
        // Starts from the first glyph and not from 1, so a row of small text only is lower. A row
        // with nothing visible keeps 1.
        row.scale = i == begin ? scale : std::max(row.scale, scale);
        row.width += items[i].advance;
    }
    return row;
}
