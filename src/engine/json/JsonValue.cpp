/*
 * Parses JSON text with simdjson and hands out light values that are a shared pointer to the
 * parsed document plus an index on its tape. Parse makes the document and the root value; Member,
 * Elements and Members each rebuild a simdjson element from the index, walk it, and give values
 * that share the same document with an index of their own. The lookups test the document pointer
 * first, so a None value answers with nothing, zero or an empty result, while Read throws. After
 * Parse the document is held as const.
 */
#include "engine/json/JsonValue.h"

#include "engine/json/Json.h"
#include "engine/json/JsonTape.h"

using JsonTape::ToElement;
using JsonTape::ToTape;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::internal::tape_ref;

// Elements and tape references point at this object, so it stays at one heap address for as long
// as a value shares it.
struct JsonValue::Document {
    simdjson::dom::document parsed;
};

namespace {

// Turns the stored index back into an element, which costs no parsing. The index must come from
// the same document.
element At(const simdjson::dom::document& document, size_t index) {
    return ToElement(tape_ref(&document, index));
}

} // namespace

// A byte order mark is dropped first, as it is not part of the JSON. Text that is empty, or holds
// just the mark, gives None without reaching the parser.
JsonValue JsonValue::Parse(std::string_view text, size_t maxDepth) {
    if (constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    if (text.empty())
        return {};
    auto document = std::make_shared<Document>();
    // The parser can go when this method ends: the tape and the decoded strings are written into
    // the document, so neither the parser nor `text` has to outlive the call.
    simdjson::dom::parser parser;
    element root;
    // simdjson returns error codes in which 0 is success, so a true condition means failure. The
    // allocation comes first because it sets the depth limit for the parse.
    if (parser.allocate(text.size(), maxDepth) ||
        parser.parse_into_document(document->parsed, text.data(), text.size()).get(root))
        return {};
    return JsonValue(std::move(document), ToTape(root).json_index);
}

JsonValue::Kind JsonValue::GetKind() const {
    if (!document)
        return Kind::None;
    switch (At(document->parsed, index).type()) {
    case element_type::ARRAY: return Kind::Array;
    case element_type::OBJECT: return Kind::Object;
    // Numbers above the signed range are Integer here too, although Integer() has no value for
    // them: 9223372036854775808 is such a number.
    case element_type::INT64:
    case element_type::UINT64: return Kind::Integer;
    case element_type::DOUBLE: return Kind::Real;
    case element_type::STRING: return Kind::String;
    case element_type::BOOL: return Kind::Bool;
    case element_type::NULL_VALUE: return Kind::Null;
    }
    return Kind::None;
}

// The key is sought by walking the members in turn, so a lookup costs time in the size of the
// object. The short-circuit matters: `object` is filled by the second test and used by the third.
JsonValue JsonValue::Member(std::string_view key) const {
    simdjson::dom::object object;
    element member;
    if (!document || At(document->parsed, index).get(object) || object.at_key(key).get(member))
        return {};
    return JsonValue(document, ToTape(member).json_index);
}

size_t JsonValue::Size() const {
    if (!document)
        return 0;
    // The tape's own count stops at 24 bits, so a longer one is counted.
    constexpr size_t kSaturated = 0xFFFFFF;
    // A count below 0xFFFFFF is exact and costs one load. At 0xFFFFFF the true count may be
    // larger, so the entries are walked instead.
    const element self = At(document->parsed, index);
    simdjson::dom::array array;
    simdjson::dom::object object;
    if (!self.get(array))
        return array.size() < kSaturated ? array.size()
                                         : static_cast<size_t>(std::distance(array.begin(), array.end()));
    if (!self.get(object))
        return object.size() < kSaturated ? object.size()
                                          : static_cast<size_t>(std::distance(object.begin(), object.end()));
    return 0;
}

// Gives an empty list both for an empty array and for a value that is no array; ask GetKind to
// tell them apart.
std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    simdjson::dom::array array;
    if (!document || At(document->parsed, index).get(array))
        return elements;
    for (const element entry : array)
        elements.push_back(JsonValue(document, ToTape(entry).json_index));
    return elements;
}

// The keys are views into the document's string storage, so they last while a value that shares
// the document lives. Duplicate keys all appear, in the order of the text.
std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string_view, JsonValue>> members;
    simdjson::dom::object object;
    if (!document || At(document->parsed, index).get(object))
        return members;
    for (const auto [key, value] : object)
        members.emplace_back(key, JsonValue(document, ToTape(value).json_index));
    return members;
}

// A real such as 1.0 gives nothing, as simdjson does not turn a double into an integer.
std::optional<int64_t> JsonValue::Integer() const {
    int64_t number = 0;
    return document && !At(document->parsed, index).get(number) ? std::optional(number) : std::nullopt;
}

std::optional<bool> JsonValue::Boolean() const {
    bool flag = false;
    return document && !At(document->parsed, index).get(flag) ? std::optional(flag) : std::nullopt;
}

std::optional<std::string_view> JsonValue::String() const {
    std::string_view text;
    return document && !At(document->parsed, index).get(text) ? std::optional(text) : std::nullopt;
}

std::string JsonValue::ToJson() const {
    return document ? simdjson::minify(At(document->parsed, index)) : std::string();
}

void JsonValue::Read(const ValueType& type, void* value) const {
    if (!document)
        throw JsonError("No JSON was parsed");
    JsonTape::Read(tape_ref(&document->parsed, index), type, value);
}
