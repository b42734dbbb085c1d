#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/json/Json.h"

#include <simdjson.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using simdjson::dom::element;

/// On its way out, each level puts its own step in front of the path.
struct Mismatch {
    const char* problem;
    std::string path;
};

void ReadValue(element json, const ValueType& type, void* value);

template <class T>
T Expect(element json, const char* problem) {
    T result;
    if (json.get(result))
        throw Mismatch{problem};
    return result;
}

/// Some writers give whole numbers a fraction of zero.
int64_t WholeReal(element json) {
    constexpr double kLargestExact = 0x1p53;
    const auto real = Expect<double>(json, "expected an integer");
    if (std::abs(real) > kLargestExact)
        throw Mismatch{"the number is out of range"};
    if (real != std::trunc(real))
        throw Mismatch{"expected an integer"};
    return static_cast<int64_t>(real);
}

void ReadInteger(element json, const ValueType& type, void* value) {
    int64_t number = 0;
    if (json.get(number)) {
        if (type.kind == ValueKind::Unsigned && type.size == sizeof(uint64_t) &&
            !json.get(*static_cast<uint64_t*>(value)))
            return;
        number = WholeReal(json);
    }
    if (!StoreInteger(type, value, number))
        throw Mismatch{"the number is out of range"};
}

void ReadReal(element json, const ValueType& type, void* value) {
    const auto real = Expect<double>(json, "expected a number");
    if (type.size == sizeof(double))
        *static_cast<double*>(value) = real;
    else if (std::isinf(*static_cast<float*>(value) = static_cast<float>(real)))
        throw Mismatch{"the number is out of range"};
}

template <class Word>
bool HaveSameEnds(std::string_view a, std::string_view b) {
    const size_t last = a.size() - sizeof(Word);
    return std::memcmp(a.data(), b.data(), sizeof(Word)) == 0 &&
           std::memcmp(a.data() + last, b.data() + last, sizeof(Word)) == 0;
}

/// Most keys are covered by a word from each end, which is far cheaper than a call of the library's comparison.
bool IsSameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    if (a.size() < sizeof(uint32_t) || a.size() > 2 * sizeof(uint64_t))
        return a == b;
    return a.size() < sizeof(uint64_t) ? HaveSameEnds<uint32_t>(a, b) : HaveSameEnds<uint64_t>(a, b);
}

/// The short way for the commonest field, a 32-bit number that fits. Gives false for all else.
bool ReadInt32(element json, const ValueType& type, void* value) {
    int64_t number = 0;
    if (type.kind != ValueKind::Signed || type.size != sizeof(int32_t) || json.get(number) ||
        !std::in_range<int32_t>(number))
        return false;
    *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
    return true;
}

/// Writers keep the declared order, so the search starts behind the last hit.
const TypeInfo::Field* FindField(std::span<const TypeInfo::Field> fields, std::string_view key, size_t& next,
                                 simdjson::dom::object object) {
    for (size_t tried = 0; tried < fields.size(); ++tried) {
        const TypeInfo::Field& field = fields[next];
        next = next + 1 == fields.size() ? 0 : next + 1;
        if (IsSameKey(field.Name(), key))
            return &field;
    }
    for (const TypeInfo::Field& field : fields)
        if (Strings::EqualsIgnoreCase(field.Name(), key) && object.at_key(field.Name()).error())
            return &field;
    return nullptr;
}

void ReadRecord(element json, const TypeInfo& type, void* record) {
    const auto object = Expect<simdjson::dom::object>(json, "expected an object");
    size_t next = 0;
    for (const auto [key, member] : object) {
        const TypeInfo::Field* field = FindField(type.Fields(), key, next, object);
        try {
            if (field && !ReadInt32(member, field->Type(), field->Address(record)))
                ReadValue(member, field->Type(), field->Address(record));
        } catch (Mismatch& mismatch) {
            mismatch.path = Format(".{0}{1}", field->Name(), mismatch.path);
            throw;
        }
    }
}

void ReadList(element json, const ValueType& type, void* list) {
    const auto array = Expect<simdjson::dom::array>(json, "expected an array");
    // The parser's own count stops at 24 bits.
    constexpr size_t kSaturated = 0xFFFFFF;
    const auto count = static_cast<ptrdiff_t>(array.size());
    if (array.size() == kSaturated)
        throw Mismatch{"too many elements"};
    type.reset(list, count);
    if (type.count(list) < count)
        throw Mismatch{"too many elements"};
    auto* const first = static_cast<char*>(type.data(list));
    size_t index = 0;
    try {
        for (const element item : array) {
            ReadValue(item, *type.element, first + index * type.element->size);
            ++index;
        }
    } catch (Mismatch& mismatch) {
        mismatch.path = Format("[{0}]{1}", index, mismatch.path);
        throw;
    }
}

/// Gives whether the type has a use for null.
bool ReadNull(const ValueType& type, void* value) {
    switch (type.kind) {
    case ValueKind::Nullable:
    case ValueKind::List: type.reset(value, -1); return true;
    case ValueKind::String:
    case ValueKind::Json:
    case ValueKind::Textual:
    case ValueKind::Record:
        if (type.assign)
            type.assign(value, Value(type).Address());
        return true;
    default: return false;
    }
}

void ReadValue(element json, const ValueType& type, void* value) {
    if (json.is_null() && ReadNull(type, value))
        return;
    switch (type.kind) {
    case ValueKind::Bool: *static_cast<bool*>(value) = Expect<bool>(json, "expected true or false"); break;
    case ValueKind::Signed:
    case ValueKind::Unsigned:
    case ValueKind::Char16:
    case ValueKind::Enum: ReadInteger(json, type, value); break;
    case ValueKind::Real: ReadReal(json, type, value); break;
    case ValueKind::String:
        *static_cast<std::string*>(value) = Expect<std::string_view>(json, "expected a text");
        break;
    case ValueKind::Json: static_cast<RawJson*>(value)->text = simdjson::minify(json); break;
    case ValueKind::Textual:
        if (!type.parse(Expect<std::string_view>(json, "expected a text"), value))
            throw Mismatch{"the text is malformed"};
        break;
    case ValueKind::Record: ReadRecord(json, type.record(), value); break;
    case ValueKind::Nullable:
        type.reset(value, 1);
        ReadValue(json, *type.element, type.data(value));
        break;
    case ValueKind::List: ReadList(json, type, value); break;
    default: throw Mismatch{"the type has no JSON form"};
    }
}

std::string_view RootName(const ValueType& type) {
    return type.record ? type.record().Name() : type.element ? RootName(*type.element) : "value";
}

JsonError Describe(std::string_view root, const Mismatch& mismatch) {
    return JsonError(Format("{0}{1}: {2}", root, mismatch.path, mismatch.problem));
}

} // namespace

struct JsonReader::State {
    element Root() const {
        if (!root)
            throw JsonError("No JSON was parsed");
        return *root;
    }

    simdjson::dom::parser parser;
    std::optional<element> root;
};

JsonReader::JsonReader() : state(std::make_unique<State>()) {}

JsonReader::~JsonReader() = default;

void JsonReader::Parse(std::string_view text) {
    if (constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF"; text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    state->root.reset();
    element root;
    if (const auto error = text.empty() ? simdjson::EMPTY : state->parser.parse(text.data(), text.size()).get(root))
        throw JsonError(Format("Not JSON: {0}", simdjson::error_message(error)));
    state->root = root;
}

std::optional<int64_t> JsonReader::Integer(std::string_view key) const {
    int64_t number = 0;
    return state->Root()[key].get(number) ? std::nullopt : std::optional(number);
}

void JsonReader::Read(const ValueType& type, void* value) const {
    try {
        ReadValue(state->Root(), type, value);
    } catch (const Mismatch& mismatch) {
        throw Describe(RootName(type), mismatch);
    }
}

void JsonReader::Read(const TypeInfo& type, void* record) const {
    try {
        ReadRecord(state->Root(), type, record);
    } catch (const Mismatch& mismatch) {
        throw Describe(type.Name(), mismatch);
    }
}

void Json::Read(std::string_view text, const ValueType& type, void* value) {
    JsonReader reader;
    reader.Parse(text);
    reader.Read(type, value);
}
