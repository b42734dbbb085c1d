/*
 * Sets a shaped text in a box and answers questions about where its parts lie. Setting the text
 * shapes it once. Arranging then tries font sizes by wrapping the same shaped glyphs at other
 * widths, cuts what does not fit, and places the glyphs line by line from the top down. A trial is
 * kept in a fit of its own until one is chosen. Links, carets and selections are looked up in the
 * placed glyphs and lines, which are empty until the text is arranged.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/ShapedText.h"

namespace {

// In ems.
constexpr float kLineHeight = 1.25f;
/// From the middle of a line down to its baseline: half the height of a capital.
constexpr float kBaselineDrop = 0.365f;
/// The blank above and below the letters, which may leave the box unnoticed.
constexpr float kHeightSlack = 0.2f;

// In design units.
constexpr float kWidthSlack = 0.1f;
// LargestFit tries sizes that lie a whole number of these steps above the smallest one.
constexpr float kShrinkStep = 0.5f;

// The part of the spare width that goes to the left of a row: with 40 to spare, centred text
// begins 20 in.
float Share(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

// The part of the spare height that goes above the text.
float Share(TextVerticalAlign align) {
    return align == TextVerticalAlign::Top ? 0 : align == TextVerticalAlign::Middle ? 0.5f : 1;
}

} // namespace

/// The text broken into rows at one font size.
struct TextLayout::Fit {
    float fontSize = 0;
    float lineSpacing = 1;
    std::vector<ShapedText::Row> rows;
    /// Drawn after each row that was cut short.
    std::vector<ShapedGlyph> ellipsis;
    // Indices into `rows`, in ascending order, as PlaceRow looks them up by binary search.
    std::vector<size_t> cutRows;

    float Height(const ShapedText::Row& row) const { return row.scale * kLineHeight * fontSize; }

    // The spacing stretches every row but the last, as no line follows that one. Two plain rows at
    // size 20 and spacing 1.2 take 25 * 1.2 + 25 = 55.
    Vec2 Size() const {
        Vec2 size;
        for (const ShapedText::Row& row : rows) {
            size.x = std::max(size.x, row.width * fontSize);
            size.y += Height(row) * (&row == &rows.back() ? 1 : lineSpacing);
        }
        return size;
    }

    bool IsWithin(Vec2 room) const {
        const Vec2 size = Size();
        return size.x <= room.x + kWidthSlack && size.y <= room.y + kHeightSlack * fontSize;
    }

    // Stricter than IsWithin: the text shrinks further rather than break inside a word.
    bool IsNeat(Vec2 room) const { return IsWithin(room) && std::ranges::none_of(rows, &ShapedText::Row::splitsWord); }
};

bool TextLayout::SetText(std::string_view newText, const TextStyle& newStyle) {
    // The check for a shaped text lets the first call through even if it sets an empty text in the
    // default style.
    if (shaped && text == newText && style == newStyle)
        return false;
    text = newText;
    style = newStyle;
    shaped = std::make_shared<const ShapedText>(text, style);
    // Otherwise Arrange would take the same box for one already done and leave the new text
    // unplaced.
    arrangedBox.reset();
    glyphs.clear();
    lines.clear();
    return true;
}

// Wraps at the full size and leaves the present arrangement alone. Gives zero if no text was set.
Vec2 TextLayout::Measure(float maxWidth) const {
    return shaped ? FitAt(style.size, {maxWidth, kUnbounded}).Size() : Vec2();
}

void TextLayout::Arrange(const Rect& box) {
    if (!shaped || arrangedBox == box)
        return;
    arrangedBox = box;

    Fit fit = LargestFit(box.Size());
    // Empty text is left out, as there is nothing in it to cut.
    if (style.overflow != TextOverflow::Spill && !shaped->items.empty() && !fit.IsWithin(box.Size()))
        Truncate(fit, box.Size());
    size = fit.Size();
    // PlaceRow reads this member, so it must be set before the rows are placed.
    fontSize = fit.fontSize;
    truncated = !fit.cutRows.empty();
    splitsWord = std::ranges::any_of(fit.rows, &ShapedText::Row::splitsWord);
    overflows = size.x > 0 && !fit.IsWithin(box.Size());

    glyphs.clear();
    lines.clear();
    // With y up, the first line hangs from the top of the box. If the text is taller than the box
    // the spare height is negative, and text in the middle reaches out equally above and below.
    float top = box.YMax() - (box.height - size.y) * Share(style.verticalAlign);
    for (size_t i = 0; i < fit.rows.size(); ++i) {
        PlaceRow(fit, i, box, top);
        top -= fit.Height(fit.rows[i]) * style.lineSpacing;
    }
}

TextLayout::Fit TextLayout::FitAt(float trialSize, Vec2 room) const {
    const bool wraps = style.wrap && trialSize > 0;
    // The shaped text is in ems, so a room of 200 at size 20 is a width of 10. Without wrapping,
    // rows still end at line feeds.
    return {trialSize, style.lineSpacing, shaped->Wrap(wraps ? room.x / trialSize : kUnbounded)};
}

// Tries the full size first, then searches by halves between the smallest size and it. The search
// takes it that a size which is not neat rules out the larger ones too.
TextLayout::Fit TextLayout::LargestFit(Vec2 room) const {
    Fit best = FitAt(style.size, room);
    if (style.minSize <= 0 || style.minSize >= style.size || best.IsNeat(room))
        return best;

    // This is the answer if no trial is neat, even if it does not fit either.
    best = FitAt(style.minSize, room);
    int fits = 0;
    // This many steps reach the full size or pass it, and the full size has already failed. From
    // 20 down to 10 there are 20 steps, and the first trial is step 10, at size 15.
    int tooLarge = CeilToInt((style.size - style.minSize) / kShrinkStep);
    while (tooLarge - fits > 1) {
        const int steps = fits + (tooLarge - fits) / 2;
        Fit trial = FitAt(style.minSize + float(steps) * kShrinkStep, room);
        if (trial.IsNeat(room)) {
            best = std::move(trial);
            fits = steps;
        } else {
            tooLarge = steps;
        }
    }
    return best;
}

// Drops the rows that are too low for the room, then shortens those that need an ellipsis.
void TextLayout::Truncate(Fit& fit, Vec2 room) const {
    // The font's own ellipsis is the wide, raised one of East Asian text.
    constexpr std::u32string_view kDots = U"...";
    Fonts::Shape(FontFor(style.typeface, style.bold), kDots, 0, kDots.size(), fit.ellipsis);
    float ellipsisWidth = 0;
    for (const ShapedGlyph& dot : fit.ellipsis)
        ellipsisWidth += dot.advance;

    // The first row stays even if it is too tall, so something is always shown.
    size_t kept = 1;
    for (float above = 0; kept < fit.rows.size(); ++kept) {
        above += fit.Height(fit.rows[kept - 1]) * style.lineSpacing;
        // The last row counts without spacing, as in Size. At size 20, with spacing 1 and a room
        // of 60, the limit is 64: two rows take 50 and stay, and a third would make 75.
        if (above + fit.Height(fit.rows[kept]) > room.y + kHeightSlack * fit.fontSize)
            break;
    }
    // Must be worked out before the resize, which makes the two counts equal.
    const bool dropsRows = kept < fit.rows.size();
    fit.rows.resize(kept);

    for (size_t i = 0; i < kept; ++i) {
        ShapedText::Row& row = fit.rows[i];
        // The last row kept gets an ellipsis if others were dropped, even if it is narrow itself,
        // to show that text is missing.
        if (row.width * fit.fontSize > room.x + kWidthSlack || (dropsRows && i + 1 == kept)) {
            row = shaped->Shortened(row, room.x / fit.fontSize - ellipsisWidth);
            // Counted in, so that the row is aligned together with its ellipsis.
            row.width += ellipsisWidth;
            fit.cutRows.push_back(i);
        }
    }
}

void TextLayout::PlaceRow(const Fit& fit, size_t index, const Rect& box, float top) {
    const ShapedText::Row& row = fit.rows[index];
    const std::vector<ShapedText::Item>& items = shaped->items;
    // Past the last item this is the end of the text, where the caret stands after everything.
    const auto offsetOf = [&](size_t item) { return item < items.size() ? items[item].offset : text.size(); };
    // Needed at once for the alignment, which comes from the row's first item. An empty last row
    // takes the last record, and there is at least one.
    const RichText::Attributes* attributes =
        row.begin < items.size() ? &shaped->attributes[items[row.begin].attributes] : &shaped->attributes.back();

    Line line{.firstGlyph = glyphs.size(), .beginOffset = offsetOf(row.begin), .top = top};
    line.bottom = top - fit.Height(row);
    line.left = box.x + (box.width - row.width * fontSize) * Share(attributes->align.value_or(style.align));
    // At size 20 a plain line is 25 high: with its top at 100 the middle is 87.5 and the baseline
    // 80.2.
    const float baseline = (line.top + line.bottom) / 2 - kBaselineDrop * row.scale * fontSize;

    float x = line.left;
    // Advances and offsets already include the scale of their tag, so only the glyph's own size is
    // multiplied by it.
    const auto place = [&](const ShapedGlyph& glyph, float scale, size_t offset, bool blank) {
        glyphs.push_back({.glyph = glyph.glyph,
                          .origin = {x + glyph.offsetX * fontSize, baseline + glyph.offsetY * fontSize},
                          .size = fontSize * scale,
                          .advance = glyph.advance * fontSize,
                          .color = attributes->color,
                          .alpha = attributes->alpha,
                          .underline = attributes->underline,
                          .blank = blank,
                          .link = attributes->link,
                          .offset = uint32_t(offset)});
        x += glyph.advance * fontSize;
    };

    // The caret cannot stand after the blank or line feed that a line was broken at: that is the next line's start.
    const bool isLast = index + 1 == fit.rows.size();
    // Leaves out just that one item; other blanks at the end are placed. A shortened row ends at
    // its last visible glyph and loses nothing.
    const size_t end = !isLast && row.end > row.visibleEnd ? row.end - 1 : row.end;
    for (size_t i = row.begin; i < end; ++i) {
        attributes = &shaped->attributes[items[i].attributes];
        place(items[i], attributes->scale, items[i].offset, items[i].blank);
    }
    line.endOffset = offsetOf(end);
    // The dots take the colour and link of the glyph before them, and the offset at which the text
    // was cut.
    if (std::ranges::binary_search(fit.cutRows, index)) {
        for (const ShapedGlyph& dot : fit.ellipsis)
            place(dot, 1, line.endOffset, false);
    }
    line.endGlyph = glyphs.size();
    line.right = x;
    lines.push_back(line);
}

std::vector<Rect> TextLayout::InkBoxes() const {
    std::vector<Rect> boxes;
    for (const PlacedGlyph& placed : glyphs) {
        if (const std::optional<Rect> box = placed.blank ? std::nullopt : Fonts::InkBox(placed.glyph))
            boxes.push_back({placed.origin.x + box->x * placed.size, placed.origin.y + box->y * placed.size,
                             box->width * placed.size, box->height * placed.size});
    }
    return boxes;
}

// A glyph is hit anywhere in its advance and the full height of its line, not just on its ink.
std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const Line& line : lines) {
        for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
            const PlacedGlyph& glyph = glyphs[i];
            const Rect cell{glyph.origin.x, line.bottom, glyph.advance, line.top - line.bottom};
            if (glyph.link >= 0 && cell.Contains(point))
                return shaped->links[size_t(glyph.link)];
        }
    }
    return std::nullopt;
}

// Relies on offsets that do not fall along a line. One inside a cluster gives the next glyph, one
// before the line gives its first glyph, and one beyond it gives the right edge.
float TextLayout::CaretX(const Line& line, size_t offset) const {
    for (size_t i = line.firstGlyph; i < line.endGlyph; ++i) {
        if (glyphs[i].offset >= offset)
            return glyphs[i].origin.x;
    }
    return line.right;
}

Rect TextLayout::CaretRect(size_t offset) const {
    if (lines.empty())
        return {};
    const Line* line = &lines.front();
    // An offset where two lines meet belongs to the later one.
    while (line != &lines.back() && line[1].beginOffset <= offset)
        ++line;
    return {CaretX(*line, offset), line->bottom, 0, line->top - line->bottom};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    if (lines.empty())
        return 0;
    const Line* line = &lines.front();
    // Points above the first line or below the last count as on that line.
    while (line != &lines.back() && point.y < line->bottom)
        ++line;
    for (size_t i = line->firstGlyph; i < line->endGlyph; ++i) {
        // The left half of a glyph gives the place before it, and the right half the place after.
        if (point.x < glyphs[i].origin.x + glyphs[i].advance / 2)
            return glyphs[i].offset;
    }
    // On a line that was broken at a blank this is the offset of that blank, so the caret stays at
    // the end of this line.
    return line->endOffset;
}

std::vector<Rect> TextLayout::SelectionRects(size_t begin, size_t end) const {
    std::vector<Rect> rects;
    for (const Line& line : lines) {
        // On a line outside the range both ends fall on the same edge, and the empty rectangle is
        // skipped.
        const Rect rect = Rect::FromCorners({CaretX(line, begin), line.bottom}, {CaretX(line, end), line.top});
        if (!rect.IsEmpty())
            rects.push_back(rect);
    }
    return rects;
}
