/*
 * Converts lengths and insets to and from text. Parsing returns false for text it can't use and
 * then leaves the target untouched.
 */
#include "engine/widgets/layout/LayoutTypes.h"

#include "engine/math/NumberList.h"

bool FromText(std::string_view text, UILength& length) {
    if (text == "auto") {
        length = {};
        return true;
    }
    // "50%" gives 50 as a percentage and "50" a fixed length; the sign is cut off before the
    // number is parsed.
    const bool percent = text.ends_with('%');
    const auto numbers = ParseNumberList(text.substr(0, text.size() - percent));
    if (!numbers || numbers->size() != 1)
        return false;
    length = {numbers->front(), percent ? UILength::Unit::Percent : UILength::Unit::Fixed};
    return true;
}

std::string ToText(const UILength& length) {
    if (length.IsAuto())
        return "auto";
    return FormatNumberList({length.value}) + (length.unit == UILength::Unit::Percent ? "%" : "");
}

bool FromText(std::string_view text, Insets& insets) {
    const std::vector<float> n = ParseNumberList(text).value_or(std::vector<float>());
    switch (n.size()) {
    case 1: insets = {n[0], n[0], n[0], n[0]}; return true;
    // The first number serves left and right, the second top and bottom.
    case 2: insets = {n[0], n[1], n[0], n[1]}; return true;
    case 4: insets = {n[0], n[1], n[2], n[3]}; return true;
    default: return false;
    }
}

// Writes all four sides, in the order that the four-number form is read.
std::string ToText(const Insets& insets) {
    return FormatNumberList({insets.left, insets.top, insets.right, insets.bottom});
}
