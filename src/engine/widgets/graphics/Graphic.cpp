/*
 * Reads and writes a set of corner colours as words of text.
 */
#include "engine/widgets/graphics/Graphic.h"

DEFINE_TYPE(Graphic);

bool FromText(std::string_view text, CornerColors& colors) {
    const std::vector<std::string_view> words = Strings::Words(text);
    if (words.size() != 2 && words.size() != 4)
        return false;
    std::array<Color, 4> read;
    for (size_t i = 0; i < words.size(); ++i)
        if (!FromText(words[i], read[i]))
            return false;
    // Assigned only once every word has been read, so a failure leaves `colors` untouched.
    colors =
        words.size() == 2 ? CornerColors::Vertical(read[0], read[1]) : CornerColors(read[0], read[1], read[2], read[3]);
    return true;
}

// Writes four words even for a gradient that was read from two.
std::string ToText(const CornerColors& colors) {
    return ToText(colors.topLeft) + " " + ToText(colors.topRight) + " " + ToText(colors.bottomLeft) + " " +
           ToText(colors.bottomRight);
}
