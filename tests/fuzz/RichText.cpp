/*
 * Checks that escaped text parses back to its own characters, and that a laid-out text answers
 * position queries within its length.
 */
#include "engine/text/RichText.h"

#include "engine/text/TextLayout.h"
#include "fuzz/FuzzTarget.h"

#include <cstdlib>

namespace {

std::u32string Codes(const RichText& text) {
    std::u32string codes;
    for (const RichText::Character& character : text.characters)
        codes += character.code;
    return codes;
}

} // namespace

FUZZ_TARGET(RichText) {
    // Whatever a player types must come through a literal unchanged.
    if (Codes(RichText::Parse(RichText::Literal(input), 20)) != Codes(RichText::Plain(input)))
        std::abort();

    for (const TextOverflow overflow : {TextOverflow::Spill, TextOverflow::Ellipsis}) {
        TextLayout layout;
        layout.SetText(input, {.size = 20, .minSize = 12, .overflow = overflow});
        // Widths run from 0 to 150 in steps of 25; a length divisible by 7 gives no width at all.
        layout.Arrange({0, 0, float(input.size() % 7 * 25), 40});
        layout.LinkAt({10, 20});
        layout.SelectionRects(1, input.size());
        // An offset equal to the size is valid: the caret behind the last character.
        if (layout.OffsetAt(layout.CaretRect(input.size() / 2).Center()) > input.size())
            std::abort();
    }
}
