#pragma once

#include "engine/Prelude.h"
#include "engine/math/Rect.h"
#include "engine/text/Glyph.h"
#include "engine/text/TextStyle.h"

#include <span>

struct ShapedText;

/// A text set in a box. Needs no display.
///
/// `SetText` does the costly part; measuring and arranging the same text again is cheap. Positions are in the space
/// of the box, y up, and places in the text are byte offsets into the string that was set.
class TextLayout {
public:
    static constexpr float kUnbounded = kInfinity;

    struct PlacedGlyph {
        Glyph glyph;
        Vec2 origin; ///< On the baseline.
        float size = 0;
        float advance = 0;
        std::optional<Color> color;
        float alpha = 1;
        bool underline = false;
        bool blank = false;
        int link = -1;
        uint32_t offset = 0;
    };

    /// Does nothing, and returns false, if neither changed. Otherwise the layout is empty until `Arrange`.
    bool SetText(std::string_view text, const TextStyle& style);

    /// The room that the text needs at its full size when wrapped (if it wraps) at `maxWidth`. Empty text has the
    /// height of one line.
    Vec2 Measure(float maxWidth = kUnbounded) const;

    /// Shrinks, wraps, shortens and aligns the text for `box`. Does nothing if it is arranged there already.
    void Arrange(const Rect& box);

    // The results of `Arrange`.
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    Vec2 Size() const { return size; }
    float FontSize() const { return fontSize; }
    int LineCount() const { return int(lines.size()); }
    /// Whether the text reaches out of its box.
    bool Overflows() const { return overflows; }
    /// Whether an ellipsis replaced some of it.
    bool IsTruncated() const { return truncated; }
    /// Whether a word too long for a line was broken across two.
    bool SplitsWord() const { return splitsWord; }

    /// The bounds of each glyph's ink, in the order of the glyphs; none for a blank.
    std::vector<Rect> InkBoxes() const;

    /// The id of the link at `point`.
    std::optional<std::string> LinkAt(Vec2 point) const;
    /// A rectangle of no width and the line's height, before the character at `offset`.
    Rect CaretRect(size_t offset) const;
    /// The caret place nearest to `point`.
    size_t OffsetAt(Vec2 point) const;
    /// One rectangle for each line of the range.
    std::vector<Rect> SelectionRects(size_t begin, size_t end) const;

private:
    struct Line {
        size_t firstGlyph = 0, endGlyph = 0;
        size_t beginOffset = 0, endOffset = 0;
        float left = 0, right = 0, bottom = 0, top = 0;
    };
    struct Fit;

    Fit FitAt(float size, Vec2 room) const;
    Fit LargestFit(Vec2 room) const;
    void Truncate(Fit& fit, Vec2 room) const;
    void PlaceRow(const Fit& fit, size_t index, const Rect& box, float top);
    float CaretX(const Line& line, size_t offset) const;

    std::string text;
    TextStyle style;
    std::shared_ptr<const ShapedText> shaped;

    std::optional<Rect> arrangedBox;
    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    Vec2 size;
    float fontSize = 0;
    bool overflows = false;
    bool truncated = false;
    bool splitsWord = false;
};
