/*
 * Turns marked-up text into a flat list of characters, each of which points to a record of the
 * attributes in force where it stood. One pass runs over the source. At each '<' it tries to take
 * a tag, and if the tag is refused the bracket becomes an ordinary character and reading goes on
 * just after it. An accepted style tag changes the parser's running state and then appends a
 * snapshot of it, which the characters that follow refer to by index. Plain text takes the same
 * path with tags ignored, so both results have the same form.
 */
#include "engine/text/RichText.h"

#include "engine/base/text/Utf.h"
#include "engine/text/Fonts.h"

#include <charconv>

namespace {

constexpr std::string_view kLiteralOpen = "<literal>";
constexpr std::string_view kLiteralClose = "</literal>";
// ReadScale clamps to these limits, whether the size was given as a percentage or as an absolute
// number.
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 8;

// The name and value are views into the source. The length counts both brackets, so the parser can
// step over the whole tag.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
    size_t length = 0;
};

// Takes off one pair of double quotes. The size check keeps a lone quote from counting as both the
// opening and the closing one.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// `text` begins with '<'.
std::optional<Tag> ReadTag(std::string_view text) {
    // A second '<' or a line feed ends the attempt, so in "a < b <b>" the first bracket stays text
    // and the second still opens a tag.
    const size_t end = text.find_first_of("<>\n", 1);
    if (end == text.npos || text[end] != '>')
        return std::nullopt;
    // For "<size=20>" the end is at 8, which gives the name "size=20" for now and a length of 9.
    Tag tag{.name = text.substr(1, end - 1), .length = end + 1};
    if (tag.name.starts_with('/')) {
        tag.closing = true;
        tag.name.remove_prefix(1);
    } else if (const size_t equals = tag.name.find('='); equals != text.npos) {
        // The value must be cut out first, because the next line shortens the name that it is cut
        // from.
        tag.value = Unquoted(tag.name.substr(equals + 1));
        tag.name = tag.name.substr(0, equals);
    }
    return tag;
}

// The whole text must be a number: empty text, leading spaces or anything left over, as in "12px",
// gives nothing. An integer may be given a base as well.
template <class Number, class... Base>
std::optional<Number> ReadNumber(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ReadColor(std::string_view text) {
    Color color;
    return FromText(text, color) ? std::optional(color) : std::nullopt;
}

// Takes exactly '#' and two hexadecimal digits: "#33" is 51, and 51 / 255 gives 0.2.
std::optional<float> ReadAlpha(std::string_view text) {
    const auto byte = text.size() == 3 && text[0] == '#' ? ReadNumber<uint8_t>(text.substr(1), 16) : std::nullopt;
    return byte ? std::optional(float(*byte) / 255) : std::nullopt;
}

std::optional<TextAlign> ReadAlign(std::string_view text) {
    if (text == "left")
        return TextAlign::Left;
    if (text == "center")
        return TextAlign::Center;
    if (text == "right")
        return TextAlign::Right;
    return std::nullopt;
}

// With a base size of 40, "20" gives 0.5, and "80%" gives 0.8 whatever the base.
std::optional<float> ReadScale(std::string_view text, float baseSize) {
    const bool percent = text.ends_with('%');
    const auto number = ReadNumber<float>(text.substr(0, text.size() - percent));
    // The negated comparisons also turn away NaN, which from_chars can read.
    if (!number || !(*number > 0) || !(baseSize > 0))
        return std::nullopt;
    return Clamp(*number / (percent ? 100 : baseSize), kSmallestScale, kLargestScale);
}

/// The values of one kind of tag that are open, innermost last.
template <class T>
class Nesting {
public:
    /// False if the tag opens without a proper value.
    bool Apply(const Tag& tag, const std::optional<T>& value) {
        // A closing tag with nothing open changes nothing but still counts as a tag, so a stray
        // one vanishes from the text.
        if (tag.closing && !open.empty())
            open.pop_back();
        else if (!tag.closing && value)
            open.push_back(*value);
        return tag.closing || value;
    }

    std::optional<T> Current() const { return open.empty() ? std::nullopt : std::optional<T>(open.back()); }

private:
    std::vector<T> open;
};

// Good for one call of Parse, which moves the result out.
class Parser {
public:
    Parser(std::string_view source, float baseSize) : source(source), baseSize(baseSize) {
        result.characters.reserve(source.size());
        // The record for text before any tag. Add relies on there being at least one.
        result.attributes.emplace_back();
    }

    RichText Parse(bool obeyTags) {
        while (position < source.size()) {
            if (!obeyTags || source[position] != '<' || !TakeTag())
                TakeCharacter();
        }
        return std::move(result);
    }

private:
    void Add(char32_t code, size_t offset) {
        result.characters.push_back({code, uint32_t(offset), uint32_t(result.attributes.size() - 1)});
    }

    void TakeCharacter() {
        // Kept before decoding, which moves the position to the next character.
        const size_t offset = position;
        Add(Utf::Next(source, position), offset);
    }

    // Copies characters without looking for tags until the closing tag. If that is missing, the
    // run reaches to the end of the source, and both minimums keep the position inside it.
    void TakeLiteral() {
        position += kLiteralOpen.size();
        const size_t end = std::min(source.find(kLiteralClose, position), source.size());
        while (position < end)
            TakeCharacter();
        position = std::min(end + kLiteralClose.size(), source.size());
    }

    bool TakeTag() {
        const std::string_view rest = source.substr(position);
        if (rest.starts_with(kLiteralOpen)) {
            TakeLiteral();
            return true;
        }
        const std::optional<Tag> tag = ReadTag(rest);
        // Nothing has changed when both refuse, the position included, so Parse then takes the '<'
        // as a character.
        if (!tag || !(Insert(*tag) || Restyle(*tag)))
            return false;
        position += tag->length;
        return true;
    }

    // Adds the one character that the tag stands for, at the offset of its '<', since the position
    // moves only afterwards. An icon name that is not found leaves the tag as text.
    bool Insert(const Tag& tag) {
        std::optional<char32_t> code;
        if (tag.name == "br" && !tag.closing)
            code = U'\n';
        else if (tag.name == "icon")
            code = Fonts::FindIcon(tag.value);
        if (code)
            Add(*code, position);
        return code.has_value();
    }

    bool Restyle(const Tag& tag) {
        if (!Apply(tag))
            return false;
        // Closing tags append a record too. Earlier records are never altered, so characters
        // already added keep their look.
        result.attributes.push_back({.color = colors.Current(),
                                     .alpha = alpha,
                                     .scale = scales.Current().value_or(1),
                                     .bold = bolds.Current().has_value(),
                                     .underline = underlines.Current().has_value(),
                                     .align = aligns.Current(),
                                     .link = link});
        return true;
    }

    bool Apply(const Tag& tag) {
        // Bold and underline take no value, so "<b=1>" is refused and shown as text.
        const std::optional<bool> bare = tag.value.empty() ? std::optional(true) : std::nullopt;
        if (tag.name == "color")
            return ApplyColor(tag);
        if (tag.name == "alpha")
            return ApplyAlpha(tag);
        if (tag.name == "link")
            return ApplyLink(tag);
        if (tag.name == "align")
            return aligns.Apply(tag, ReadAlign(tag.value));
        if (tag.name == "size")
            return scales.Apply(tag, ReadScale(tag.value, baseSize));
        if (tag.name == "b")
            return bolds.Apply(tag, bare);
        if (tag.name == "u")
            return underlines.Apply(tag, bare);
        return false;
    }

    /// An alpha tag only changes the colour in force, so it ends with it.
    bool ApplyColor(const Tag& tag) {
        if (!colors.Apply(tag, ReadColor(tag.value)))
            return false;
        // Both opening and closing a colour replace the alpha: after "</color>" it is that of the
        // enclosing colour, or of white if none is open.
        alpha = colors.Current().value_or(Color::White()).a;
        return true;
    }

    // Alpha has no stack, so a closing tag sets 1 and an improper value leaves the alpha alone.
    bool ApplyAlpha(const Tag& tag) {
        const std::optional<float> value = tag.closing ? 1 : ReadAlpha(tag.value);
        alpha = value.value_or(alpha);
        return value.has_value();
    }

    // Links do not nest: a closing tag ends whichever is in force. Each opening tag gets its own
    // entry, even if its id was used before.
    bool ApplyLink(const Tag& tag) {
        link = tag.closing ? -1 : int(result.links.size());
        if (!tag.closing)
            result.links.emplace_back(tag.value);
        return true;
    }

    // Only a view, so the source must outlive the parser. The result holds indices, offsets and
    // its own strings, and does not need it.
    std::string_view source;
    float baseSize;
    size_t position = 0;
    RichText result;

    Nesting<Color> colors;
    Nesting<TextAlign> aligns;
    Nesting<float> scales;
    Nesting<bool> bolds;
    Nesting<bool> underlines;
    float alpha = 1;
    int link = -1;
};

} // namespace

RichText RichText::Parse(std::string_view source, float baseSize) {
    return Parser(source, baseSize).Parse(true);
}

RichText RichText::Plain(std::string_view source) {
    // The base size matters only to size tags, which are not read here.
    return Parser(source, 1).Parse(false);
}

// Only '<' can begin a tag, so the rest is copied as it is: "a<b" becomes
// "a<literal><</literal>b".
std::string RichText::Literal(std::string_view text) {
    // Each bracket is wrapped on its own, so that the text cannot end the literal run early.
    std::string markup;
    for (const char c : text) {
        if (c == '<')
            markup.append(kLiteralOpen).append("<").append(kLiteralClose);
        else
            markup += c;
    }
    return markup;
}

std::string RichText::Strip(std::string_view source) {
    std::string text;
    // The scales are thrown away, but the base size must be above zero, or size tags would be
    // refused and show up as text.
    for (const Character& character : Parse(source, 1).characters)
        Utf::Append(text, character.code);
    return text;
}
