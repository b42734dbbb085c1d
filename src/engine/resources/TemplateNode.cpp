/*
 * Expands a template's XML into a tree of TemplateNodes. Expand() starts an Expansion for the
 * source; its Add() walks the elements in document order, substitutes parameters, tests conditions
 * and, where an element stands for another file, runs a nested Expansion with that element's
 * attributes and already expanded children. These wait in userAttributes and slotContent until ids
 * and slots take their share, and Run() puts the remainder on the root. Attributes are appended to
 * lists in which the last of a name counts, so the order of appending is the precedence: styles,
 * then the element, then its user.
 */
#include "engine/resources/TemplateNode.h"

#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/resources/Theme.h"

#include <algorithm>
#include <unordered_map>

namespace {

using namespace std::string_view_literals;

using Attribute = TemplateNode::Attribute;
using Attributes = std::vector<Attribute>;
using Nodes = std::vector<TemplateNode>;
using Origin = TemplateNode::Origin;

// Limits both nested files and chains of styles, which count from 0. A cycle is not recognized as
// such but runs into this limit; a style may have 32 bases in a row, and the 33rd fails.
constexpr int kDeepestInclude = 32;
/// Attributes that styles usually add to an element.
constexpr size_t kStyledRoom = 8;

/// Read once, however many windows use it. Null when it is missing.
const XmlElement* IncludedFile(std::string path) {
    // Origins keep pointers to these elements, which holds because an unordered_map never moves
    // its entries when it grows. A missing file is remembered as nullopt, but one that fails to
    // parse throws before it is stored.
    static std::unordered_map<std::string, std::optional<XmlElement>> files;
    auto found = files.find(path);
    if (found == files.end()) {
        std::optional<XmlElement> file = XmlElement::Load(path);
        found = files.emplace(std::move(path), std::move(file)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const Attribute* Last(const Attributes& attributes, std::string_view name) {
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

// Removes every attribute of that name, not just the one returned, so that an overridden value
// from a style can't come back into force. The copy is made first because `found` points into the
// vector.
std::optional<Attribute> Take(Attributes& attributes, std::string_view name) {
    const Attribute* found = Last(attributes, name);
    if (!found)
        return std::nullopt;
    std::optional<Attribute> taken = *found;
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    return taken;
}

// A missing or empty value and "false" mean no; anything else means yes, even "0".
bool IsYes(const std::optional<Attribute>& condition) {
    return condition && !condition->value.empty() && condition->value != "false"sv;
}

bool IsNameCharacter(char c) {
    return std::isalnum(c) || c == '_';
}

void AddStyles(std::string_view names, std::string_view element, const Origin& user, Attributes& to, int depth);

// Bases are added before the style's own attributes, which therefore win. The origin pairs the
// theme's element, for error messages, with the scope of the element that uses the style.
void AddStyle(const XmlElement& style, std::string_view element, const Origin& user, Attributes& to, int depth) {
    if (depth > kDeepestInclude)
        style.Fail("the style builds on itself");
    if (const std::string* bases = style.Find("style"))
        AddStyles(*bases, element, {&style, user.scope}, to, depth + 1);
    for (const auto& [name, value] : style.attributes)
        if (name != "name"sv && name != "style"sv)
            to.push_back({name, value, {&style, user.scope}});
}

void AddStyles(std::string_view names, std::string_view element, const Origin& user, Attributes& to, int depth) {
    for (const std::string_view name : Strings::Words(names)) {
        std::string qualified;
        qualified.reserve(element.size() + 1 + name.size());
        qualified.append(element).append(1, '.').append(name);
        const XmlElement* style = Theme::FindStyle(qualified);
        // Lets a qualified style build on the plain one of the same name: in "Label.title" with
        // style="title", the qualified lookup finds "Label.title" itself, so the plain "title" is
        // taken.
        if (!style || style == user.element)
            style = Theme::FindStyle(name);
        if (!style)
            user.Fail(Format("there is no style '{0}'", name));
        AddStyle(*style, element, user, to, depth);
    }
}

/// One use of one file.
class Expansion {
public:
    Expansion(const XmlElement& file, int& scopes, int scope, int depth)
        : file(file), scopes(scopes), scope(scope), depth(depth) {}

    /// `given` and `content` are the attributes and children of the element that uses the file.
    TemplateNode Run(Attributes given, Nodes content, const Origin& user) {
        const bool hasParameters = file.name == "Template"sv;
        if (hasParameters) {
            if (file.children.size() != 1)
                file.Fail("<Template> holds exactly one element");
            // Parameters leave `given` here, so they don't also end up on the root. A fallback
            // gets the user's scope, as if the user had written it.
            for (const auto& [name, fallback] : file.attributes)
                parameters.push_back(Take(given, name).value_or(Attribute{name, fallback, {&file, user.scope}}));
        }
        slotContent = std::move(content);
        userAttributes = std::move(given);
        Nodes roots;
        Add(hasParameters ? file.children[0] : file, roots);
        // There is no root when its condition fails, and there can be several when the root is a
        // <Slot>.
        if (roots.size() != 1)
            file.Fail("a template needs exactly one root");

        TemplateNode& root = roots[0];
        root.attributes.reserve(root.attributes.size() + userAttributes.size());
        root.children.reserve(root.children.size() + slotContent.size());
        for (Attribute& attribute : userAttributes) {
            // A lower-case "title.color" is still here only if Add() reached no element with the
            // id "title". A name that starts with a capital is passed on to the root with its dot.
            if (const size_t dot = attribute.name.find('.');
                dot != std::string::npos && std::islower(attribute.name[0]))
                attribute.origin.Fail(Format("{0} has no part '{1}'", *file.file, attribute.name.substr(0, dot)));
            root.attributes.push_back(std::move(attribute));
        }
        for (TemplateNode& rest : slotContent) {
            if (const Attribute* slot = rest.Find("slot"))
                slot->origin.Fail(Format("{0} has no slot '{1}'", *file.file, slot->value));
            root.children.push_back(std::move(rest));
        }
        // `root` is a reference into `roots`, so without the move the whole subtree would be
        // copied.
        return std::move(root);
    }

private:
    void Add(const XmlElement& element, Nodes& to) {
        const Origin origin{&element, scope};
        // Conditions are tested after substitution, so they can depend on parameters.
        Attributes written = Substituted(element);
        const bool conditionsHold = TakeConditions(element, written);
        // An attribute addressed to this element's id makes it appear even when its conditions
        // fail. TakePartAttributes() stands first because it must run in either case.
        if (!TakePartAttributes(element, written) && !conditionsHold)
            return;
        if (element.name == "Slot"sv) {
            // The slot's name is read from the element as written, without parameters, while the
            // onward "slot" has been substituted.
            FillSlot(element.Get<std::string>("name", ""), Take(written, "slot"), to);
            return;
        }

        Nodes children;
        children.reserve(element.children.size());
        // Children are expanded in this file's scope before the used file sees them, so content
        // keeps the scope of whoever wrote it.
        for (const XmlElement& child : element.children)
            Add(child, children);

        const bool isPaste = element.name == "Paste"sv;
        const bool namesFile = isPaste || element.name == "Include"sv;
        const std::optional<Attribute> source = namesFile ? Take(written, "src") : std::nullopt;
        const XmlElement* used = IncludedFile(source ? source->value + ".xml" : "kit/" + element.name + ".xml");
        if (namesFile && !used)
            element.Fail(Format("there is no template '{0}'", source ? source->value : ""));
        // Within its own file a kit template's name means the component, and the user has applied its style already.
        const bool isOwnName = !source && used && *used->file == *file.file;
        Attributes attributes = Styled(element.name, std::move(written), origin, !isOwnName, used);
        if (!used || isOwnName) {
            to.push_back({element.name, element.name, origin, std::move(attributes), std::move(children)});
            return;
        }
        if (depth > kDeepestInclude)
            element.Fail("the template includes itself");
        // A pasted file shares the scope of its user, while an include or kit template gets a
        // fresh number. `scopes` is one counter for the whole expansion, so no number is given out
        // twice.
        Expansion inner(*used, scopes, isPaste ? scope : ++scopes, depth + 1);
        to.push_back(inner.Run(std::move(attributes), std::move(children), origin));
        // For "windows/Options" the label is "Options"; without a slash, rfind() + 1 wraps to 0
        // and keeps the whole name. Enclosing files run this later and overwrite the label.
        to.back().label = source ? source->value.substr(source->value.rfind('/') + 1) : element.name;
        to.back().origin = origin;
    }

    bool TakeConditions(const XmlElement& element, Attributes& written) const {
        // Substituted() drops an "if" whose parameter is empty, so the source element is asked
        // whether there was one. Take() comes first so that the attribute is removed in any case.
        const bool wanted = IsYes(Take(written, "if")) || !element.Find("if");
        const bool unwanted = IsYes(Take(written, "unless"));
        const std::optional<Attribute> slot = Take(written, "ifSlot");
        const auto goesIntoSlot = [&](const TemplateNode& node) {
            const Attribute* target = node.Find("slot");
            return target && target->value == slot->value;
        };
        // Looks at the content not yet placed, so "ifSlot" must be on the <Slot>, around it or
        // before it; once the slot is filled, the test fails.
        return wanted && !unwanted && (!slot || std::ranges::any_of(slotContent, goesIntoSlot));
    }

    /// Moves what the user wrote as "id.attribute" onto the element of that id. False if there is nothing.
    bool TakePartAttributes(const XmlElement& element, Attributes& to) {
        const std::string* id = element.Find("id");
        if (!id)
            return false;
        // Only one level is removed: "panel.title.color" reaches the element "panel" as
        // "title.color", which can then address a part inside the file that "panel" stands for.
        const std::string prefix = *id + '.';
        const auto isForPart = [&](const Attribute& attribute) { return attribute.name.starts_with(prefix); };
        for (const Attribute& attribute : userAttributes)
            if (isForPart(attribute))
                to.push_back({attribute.name.substr(prefix.size()), attribute.value, attribute.origin});
        return std::erase_if(userAttributes, isForPart) > 0;
    }

    /// A kit template that has a parameter named "style" hands it on itself.
    static Attributes Styled(std::string_view element, Attributes written, const Origin& origin, bool withDefault,
                             const XmlElement* used) {
        // Collected from weakest to strongest: the element's standard style, the styles it names,
        // then what was written on it.
        Attributes all;
        all.reserve(written.size() + kStyledRoom);
        if (const XmlElement* standard = withDefault ? Theme::FindStyle(element) : nullptr)
            AddStyle(*standard, element, origin, all, 0);
        const bool handsOn = withDefault && used && used->name == "Template"sv && used->Find("style");
        if (const auto style = handsOn ? std::nullopt : Take(written, "style"))
            AddStyles(style->value, element, style->origin, all, 0);
        std::ranges::move(written, std::back_inserter(all));
        return all;
    }

    /// `onward` sends the content on into a slot of the kit template that encloses this one.
    void FillSlot(std::string_view name, const std::optional<Attribute>& onward, Nodes& to) {
        Nodes rest;
        for (TemplateNode& node : slotContent) {
            const Attribute* slot = node.Find("slot");
            const bool configuresRoot = node.element == "Add"sv || node.element == "Set"sv;
            // A named slot takes the nodes that ask for it. The unnamed one takes those without a
            // "slot", except <Add> and <Set>, which stay behind and reach the root through Run().
            // Since nodes are moved out, a second slot of the same name stays empty.
            if (slot ? slot->value != name : !name.empty() || configuresRoot) {
                rest.push_back(std::move(node));
                continue;
            }
            Take(node.attributes, "slot");
            if (onward)
                node.attributes.push_back(*onward);
            to.push_back(std::move(node));
        }
        slotContent = std::move(rest);
    }

    Attributes Substituted(const XmlElement& element) const {
        Attributes attributes;
        attributes.reserve(element.attributes.size());
        for (const auto& [name, value] : element.attributes) {
            // A value that is nothing but "$name" takes over the parameter's origin too, so errors
            // and ids refer to the place where the user wrote it. An empty parameter drops the
            // attribute, which leaves a style's value in force.
            const Attribute* whole =
                value.starts_with('$') ? Last(parameters, std::string_view(value).substr(1)) : nullptr;
            if (!whole)
                attributes.push_back({name, Substituted(value, element), {&element, scope}});
            else if (!whole->value.empty())
                attributes.push_back({name, whole->value, whole->origin});
        }
        return attributes;
    }

    // Replaces "$name" and "${name}" inside a longer text: with size = 12, "${size}px" becomes
    // "12px", whereas "$sizepx" asks for a parameter "sizepx". Inserted values are not searched
    // again. In a file without parameters, '$' is an ordinary character.
    std::string Substituted(std::string_view text, const XmlElement& element) const {
        std::string out;
        for (size_t dollar; !parameters.empty() && (dollar = text.find('$')) != std::string_view::npos;) {
            out += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            const size_t braces = text.starts_with('{') ? 1 : 0;
            text.remove_prefix(braces);
            const std::string_view name(text.begin(), std::ranges::find_if_not(text, IsNameCharacter));
            const Attribute* parameter = Last(parameters, name);
            if (!parameter)
                element.Fail(Format("there is no parameter '{0}'", name));
            out += parameter->value;
            // Skips the name and the closing brace; min() covers a text that ends before the
            // brace.
            text.remove_prefix(std::min(name.size() + braces, text.size()));
        }
        return out.append(text);
    }

    const XmlElement& file;
    int& scopes;
    int scope;
    int depth;
    // Complete before Add() runs, since Last() hands out pointers into it.
    Attributes parameters;
    /// What the user gave besides the parameters, and no part has taken yet.
    Attributes userAttributes;
    // Expanded nodes that no slot has taken yet, in the order they were written.
    Nodes slotContent;
};

} // namespace

TemplateNode TemplateNode::Expand(const XmlElement& source) {
    int scopes = 0;
    return Expansion(source, scopes, 0, 0).Run({}, {}, {&source, 0});
}

// Gathering the attributes is what follows the bases; the values themselves are not examined.
void TemplateNode::CheckStyle(const XmlElement& style, std::string_view element) {
    Attributes unused;
    AddStyle(style, element, {&style, 0}, unused, 0);
}

const TemplateNode::Attribute* TemplateNode::Find(std::string_view name) const {
    return Last(attributes, name);
}
