/*
 * Loads theme.xml on first use into one constant Content and answers style and token lookups from
 * it. Tokens are resolved while loading, whereas styles are kept as XML and worked in by
 * TemplateNode, which calls back into FindStyle(). Values read through XmlElement come through
 * ParseValue(), which swaps token names for their values before the general parser sees the text.
 */
#include "engine/resources/Theme.h"

#include "engine/base/text/Format.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateNode.h"

#include <map>
#include <unordered_map>

namespace Theme {
namespace {

// Being transparent, together with equal_to<>, it allows lookups by string_view without building a
// string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

using Tokens = std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>;

/// The words of `text` and the blanks and commas between them, one at a time.
template <class Visit>
void ForEachWord(std::string_view text, Visit&& visit) {
    while (!text.empty()) {
        // A separator at the front counts as a word of one character, so the loop always advances:
        // "accent, 4" gives "accent", ",", " " and "4".
        const std::string_view word = text.substr(0, std::max<size_t>(text.find_first_of(" ,"), 1));
        visit(word);
        text.remove_prefix(word.size());
    }
}

struct Content {
    Tokens tokens;
    std::unordered_map<std::string, XmlElement, NameHash, std::equal_to<>> styles;
};

std::string ReplaceTokens(const Tokens& tokens, std::string_view text) {
    std::string replaced;
    ForEachWord(text, [&](std::string_view word) {
        const auto token = tokens.find(word);
        replaced += token == tokens.end() ? word : token->second;
    });
    return replaced;
}

bool NamesToken(const Tokens& tokens, std::string_view text) {
    bool found = false;
    ForEachWord(text, [&](std::string_view word) { found = found || tokens.contains(word); });
    return found;
}

const std::string& Required(const XmlElement& element, std::string_view attribute) {
    const std::string* value = element.Find(attribute);
    if (!value)
        element.Fail(Format("<{0}> needs '{1}'", element.name, attribute));
    return *value;
}

// A token's value may use only tokens defined above it: after gap = "4", pad = "gap 8" is stored
// as "4 8". That rules out cycles. Tokens and styles have separate names, so one of each may share
// a name.
Content Load() {
    const std::optional<XmlElement> root = XmlElement::Load("theme.xml");
    if (!root)
        throw ResourceError("theme.xml:0: the file is missing or can't be read");
    if (root->name != "Theme")
        root->Fail("expected <Theme>");
    Content content;
    for (const XmlElement& entry : root->children) {
        const std::string& name = Required(entry, "name");
        if (entry.name != "Token" && entry.name != "Style")
            entry.Fail("a theme holds only <Token> and <Style>");
        const bool isNew =
            entry.name == "Style"
                ? content.styles.emplace(name, entry).second
                : content.tokens.emplace(name, ReplaceTokens(content.tokens, Required(entry, "value"))).second;
        if (!isNew)
            entry.Fail(Format("'{0}' is defined twice", name));
    }
    return content;
}

// If Load() throws, the static stays uninitialized and the next call tries again. Once loaded it
// never changes, so pointers from FindStyle() stay valid.
const Content& TheTheme() {
    static const Content content = Load();
    return content;
}

/// A name of the enumeration wins over a token that happens to be spelt alike.
bool IsVerbatim(const ValueType& type) {
    // Lists and nullables are judged by what they hold.
    return type.element ? IsVerbatim(*type.element) : type.kind == ValueKind::String || type.kind == ValueKind::Enum;
}

} // namespace

void Check() {
    // In the order of their names, so that a broken theme always reports the same style.
    std::map<std::string_view, const XmlElement*> sorted;
    for (const auto& [name, style] : TheTheme().styles)
        sorted.emplace(name, &style);
    // The part before the dot is the element to check for: "Button.primary" is tried on "Button".
    for (const auto& [name, style] : sorted)
        TemplateNode::CheckStyle(*style, name.substr(0, name.find('.')));
}

const XmlElement* FindStyle(std::string_view name) {
    const auto found = TheTheme().styles.find(name);
    return found == TheTheme().styles.end() ? nullptr : &found->second;
}

bool ParseValue(const ValueType& type, void* value, std::string_view text) {
    // The `::` is essential, as the plain name would call this function again.
    if (IsVerbatim(type) || !NamesToken(TheTheme().tokens, text))
        return ::ParseValue(type, value, text);
    return ::ParseValue(type, value, ReplaceTokens(TheTheme().tokens, text));
}

// Tokens are already resolved, so the value is parsed directly. A missing token and one of the
// wrong type give the same error.
void ReadToken(std::string_view token, const ValueType& type, void* value) {
    const auto found = TheTheme().tokens.find(token);
    if (found == TheTheme().tokens.end() || !::ParseValue(type, value, found->second))
        throw ResourceError(Format("theme.xml:0: there is no token '{0}' of the type asked for", token));
}

} // namespace Theme
