#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

/// A text as one endless row of glyphs, with the places where it may be broken. It holds for any size and box:
/// lengths are in ems of the style's size.
struct ShapedText {
    struct Item : ShapedGlyph {
        uint32_t offset = 0;
        uint32_t attributes = 0;
        bool startsCluster = false;
        bool startsWord = false;
        bool blank = false;
        bool endsLine = false;
    };

    /// The items `[begin, end)`, of which those from `visibleEnd` on are blanks that take no room.
    struct Row {
        size_t begin = 0;
        size_t visibleEnd = 0;
        size_t end = 0;
        float width = 0;
        /// That of its largest glyph.
        float scale = 1;
        bool splitsWord = false;
    };

    ShapedText(std::string_view text, const TextStyle& style);

    /// At least one row, and at least one cluster to a row however narrow the width.
    std::vector<Row> Wrap(float width) const;
    /// The start of `row` that is no wider than `width`.
    Row Shortened(const Row& row, float width) const;

    std::vector<Item> items;
    std::vector<RichText::Attributes> attributes;
    std::vector<std::string> links;

private:
    Row NextRow(size_t begin, float width) const;
    Row MakeRow(size_t begin, size_t end) const;
};

FontId FontFor(Typeface typeface, bool bold);
