#include "engine/resources/Theme.h"

#include "engine/base/text/Format.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateNode.h"

#include <map>

namespace Theme {
namespace {

using Tokens = std::map<std::string, std::string, std::less<>>;

struct Content {
    Tokens tokens;
    std::map<std::string, XmlElement, std::less<>> styles;
};

std::string ReplaceTokens(const Tokens& tokens, std::string_view text) {
    std::string replaced;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, std::max<size_t>(text.find_first_of(" ,"), 1));
        const auto token = tokens.find(word);
        replaced += token == tokens.end() ? word : token->second;
        text.remove_prefix(word.size());
    }
    return replaced;
}

const std::string& Required(const XmlElement& element, std::string_view attribute) {
    const std::string* value = element.Find(attribute);
    if (!value)
        element.Fail(Format("<{0}> needs '{1}'", element.name, attribute));
    return *value;
}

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

const Content& TheTheme() {
    static const Content content = Load();
    return content;
}

/// A name of the enumeration wins over a token that happens to be spelt alike.
bool IsVerbatim(const ValueType& type) {
    return type.element ? IsVerbatim(*type.element) : type.kind == ValueKind::String || type.kind == ValueKind::Enum;
}

} // namespace

void Check() {
    for (const auto& [name, style] : TheTheme().styles)
        TemplateNode::CheckStyle(style, std::string_view(name).substr(0, name.find('.')));
}

const XmlElement* FindStyle(std::string_view name) {
    const auto found = TheTheme().styles.find(name);
    return found == TheTheme().styles.end() ? nullptr : &found->second;
}

bool ParseValue(const ValueType& type, void* value, std::string_view text) {
    return ::ParseValue(type, value, IsVerbatim(type) ? text : ReplaceTokens(TheTheme().tokens, text));
}

void ReadToken(std::string_view token, const ValueType& type, void* value) {
    const auto found = TheTheme().tokens.find(token);
    if (found == TheTheme().tokens.end() || !::ParseValue(type, value, found->second))
        throw ResourceError(Format("theme.xml:0: there is no token '{0}' of the type asked for", token));
}

} // namespace Theme
