/*
 * Parses XML with pugixml into XmlElements that know their file and line, and fills reflected
 * records from them. Parse() lets a Converter copy pugixml's tree, so nothing refers to the
 * document afterwards. Read() looks up fields by name through TypeInfo, and ReadElement() calls it
 * again for nested records. Attribute values and element texts pass through Theme::ParseValue(),
 * so they may name tokens, and errors end in Fail(), which throws.
 */
#include "engine/resources/Xml.h"

#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Theme.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

// Keeps a view of the text, which must outlive it. The elements it makes share one file name.
class Converter {
public:
    Converter(std::string_view text, std::string file) : text(text), file(MakeShared<std::string>(std::move(file))) {}

    /// Offsets must be asked for in rising order.
    XmlElement At(ptrdiff_t offset) {
        // Counting resumes where the last call stopped, so the text is scanned once in total. An
        // offset behind that point would get the line already reached.
        const size_t end = std::clamp<size_t>(offset, counted, text.size());
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + end, '\n'));
        counted = end;
        return {.file = file, .line = line};
    }

    XmlElement Convert(pugi::xml_node node, int depth) {
        constexpr int kDeepest = 100;
        // Taken before the children are converted, which keeps the offsets rising.
        XmlElement element = At(node.offset_debug());
        if (depth > kDeepest)
            element.Fail("elements are nested too deeply");
        element.name = node.name();
        element.text = Strings::Trim(node.text().get());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // pugixml accepts repeated attributes, so they are rejected here; Find() can then rely
            // on unique names.
            if (element.Find(attribute.name()))
                element.Fail(Format("'{0}' is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child, depth + 1));
        return element;
    }

private:
    std::string_view text;
    Shared<std::string> file;
    size_t counted = 0;
    int line = 1;
};

BoundMember FieldOf(const XmlElement& element, const TypeInfo& type, void* record, std::string_view name) {
    const BoundMember field = type.FindMember(record, name, Member::Kind::Field);
    if (!field)
        element.Fail(Format("{0} has no field '{1}'", type.Name(), name));
    return field;
}

void ReadElement(const XmlElement& element, const ValueType& type, void* value) {
    if (type.kind == ValueKind::Record) {
        element.Read(type.record(), value);
    } else if (type.kind == ValueKind::Nullable) {
        // The nullable is reset first, and data() then gives the address to fill.
        type.reset(value, 1);
        ReadElement(element, *type.element, type.data(value));
    } else if (!Theme::ParseValue(type, value, element.text)) {
        element.Fail(Format("'{0}' is no value for '{1}'", element.text, element.name));
    }
}

} // namespace

XmlElement XmlElement::Parse(std::string_view text, std::string file) {
    Converter converter(text, std::move(file));
    pugi::xml_document document;
    // Naming the encoding keeps pugixml from guessing it, so its offsets count the bytes of
    // `text`.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        converter.At(parsed.offset).Fail(parsed.description());
    return converter.Convert(document.document_element(), 0);
}

// Only a missing file gives nothing; one with malformed XML throws from Parse().
std::optional<XmlElement> XmlElement::Load(std::string_view path) {
    const std::optional<std::string> text = Resources::ReadFile(path);
    return text ? std::optional(Parse(*text, std::string(path))) : std::nullopt;
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

void XmlElement::Fail(std::string_view message) const {
    throw ResourceError(Format("{0}:{1}: {2}", file ? *file : std::string(), line, message));
}

// A missing optional attribute leaves `value` untouched, which is how Get() returns its fallback.
// A malformed one fails even when it is optional.
void XmlElement::ReadAttribute(std::string_view attribute, const ValueType& type, void* value, bool required) const {
    const std::string* written = Find(attribute);
    if (!written && required)
        Fail(Format("<{0}> needs '{1}'", name, attribute));
    if (written && !Theme::ParseValue(type, value, *written))
        Fail(Format("'{0}' is no value for '{1}'", *written, attribute));
}

// Attributes are applied before children, and nothing is cleared first: fields not mentioned keep
// their values, and list entries are added to those present. If it throws, the record stays partly
// filled.
void XmlElement::Read(const TypeInfo& type, void* record) const {
    for (const Attribute& attribute : attributes) {
        const BoundMember field = FieldOf(*this, type, record, attribute.name);
        ReadAttribute(attribute.name, *field->type, field->Address(field.self), true);
    }
    for (const XmlElement& child : children) {
        // Passing the child makes an unknown name fail with the child's own line.
        const BoundMember field = FieldOf(child, type, record, child.name);
        void* value = field->Address(field.self);
        if (field->type->kind != ValueKind::List) {
            // For a field that is no list, a repeated child fills the same value again.
            ReadElement(child, *field->type, value);
        } else if (void* added = AppendElement(*field->type, value)) {
            ReadElement(child, *field->type->element, added);
        } else {
            child.Fail(Format("'{0}' has a fixed length", child.name));
        }
    }
}
