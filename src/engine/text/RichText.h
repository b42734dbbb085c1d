#pragma once

#include "engine/Prelude.h"
#include "engine/text/TextStyle.h"

/// Text with its tags taken out and turned into attributes.
///
/// The tags are `<color=#rrggbb>` (also `#rgb`, `#rrggbbaa`, a name, any of them quoted), `<alpha=#33>`,
/// `<align="left">`, `<size=20>`, `<size=80%>`, `<b>`, `<u>`, `<link="id">`, `<br>`, `<icon=name>` and `<literal>`.
/// They may be left unclosed. Whatever is not a well-formed tag is text, and bad UTF-8 becomes U+FFFD.
struct RichText {
    struct Attributes {
        std::optional<Color> color;
        float alpha = 1;
        /// Relative to the style's size.
        float scale = 1;
        bool bold = false;
        bool underline = false;
        std::optional<TextAlign> align;
        /// An index into `links`, or -1.
        int link = -1;
    };

    struct Character {
        char32_t code = 0;
        /// Where it stands in the source, in bytes.
        uint32_t offset = 0;
        /// An index into `attributes`.
        uint32_t attributes = 0;
    };

    std::vector<Character> characters;
    std::vector<Attributes> attributes;
    std::vector<std::string> links;

    /// `baseSize` is what an absolute size tag is relative to.
    static RichText Parse(std::string_view source, float baseSize);
    static RichText Plain(std::string_view source);

    /// Markup that shows `text` exactly as it is, whatever it contains. For anything that a player typed.
    static std::string Literal(std::string_view text);
    /// What a reader sees of `source`.
    static std::string Strip(std::string_view source);
};
