#pragma once

#include <cstdint>

/// The installed fonts. A character that the text's own font lacks is taken from the icon or the emoji font.
enum class FontId : uint8_t { Sans, SansBold, Serif, SerifBold, Icons, Emoji };

struct Glyph {
    FontId font = FontId::Sans;
    uint16_t index = 0;
};
