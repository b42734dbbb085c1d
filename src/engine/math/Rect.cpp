/*
 * Reads and writes a rectangle as four numbers; text with another count is refused and leaves the
 * target as it was.
 */
#include "engine/math/Rect.h"

#include "engine/math/NumberList.h"

bool FromText(std::string_view text, Rect& value) {
    const auto numbers = ParseNumberList(text);
    if (!numbers || numbers->size() != 4)
        return false;
    value = {(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    return true;
}

std::string ToText(const Rect& value) {
    return FormatNumberList({value.x, value.y, value.width, value.height});
}
