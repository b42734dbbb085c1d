#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/json/Json.h"

#include <simdjson.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using simdjson::dom::element;
using simdjson::internal::tape_ref;
using simdjson::internal::tape_type;

/// On its way out, each level puts its own step in front of the path.
struct Mismatch {
    const char* problem;
    std::string path;
};

// Records, lists and whole numbers are read straight from the parser's tape, whose walk costs a few loads a value; the
// library's own accessors check every step again. A value of the other kinds goes through them.
static_assert(sizeof(element) == sizeof(tape_ref) && std::is_trivially_copyable_v<element> &&
              std::is_trivially_copyable_v<tape_ref>);

element ToElement(tape_ref json) {
    return std::bit_cast<element>(json);
}

tape_ref ToTape(element json) {
    return std::bit_cast<tape_ref>(json);
}

void ReadValue(tape_ref json, const ValueType& type, void* value);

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

void ReadInteger(tape_ref json, const ValueType& type, void* value) {
    int64_t number = 0;
    if (json.is_int64()) {
        number = json.next_tape_value<int64_t>();
    } else if (const element other = ToElement(json); other.get(number)) {
        if (type.kind == ValueKind::Unsigned && type.size == sizeof(uint64_t) &&
            !other.get(*static_cast<uint64_t*>(value)))
            return;
        number = WholeReal(other);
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

std::string_view ExpectText(tape_ref json) {
    if (json.tape_ref_type() != tape_type::STRING)
        throw Mismatch{"expected a text"};
    return json.get_string_view();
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

/// The short way for the commonest fields, whole numbers. Gives false for all other values and types.
bool ReadWhole(const uint64_t* tape, size_t at, const ValueType& type, void* value) {
    if (tape[at] >> 56 != static_cast<uint64_t>(tape_type::INT64))
        return false;
    int64_t number = 0;
    std::memcpy(&number, &tape[at + 1], sizeof number);
    switch (type.kind) {
    case ValueKind::Signed:
        if (type.size == sizeof(int32_t) && std::in_range<int32_t>(number)) {
            *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
            return true;
        }
        [[fallthrough]];
    case ValueKind::Unsigned:
    case ValueKind::Char16:
    case ValueKind::Enum:
        if (!StoreInteger(type, value, number))
            throw Mismatch{"the number is out of range"};
        return true;
    default: return false;
    }
}

/// Where the value after the one at `at` begins.
size_t After(const uint64_t* tape, size_t at) {
    switch (static_cast<tape_type>(tape[at] >> 56)) {
    case tape_type::START_ARRAY:
    case tape_type::START_OBJECT: return static_cast<uint32_t>(tape[at]);
    case tape_type::INT64:
    case tape_type::UINT64:
    case tape_type::DOUBLE: return at + 2;
    default: return at + 1;
    }
}

/// Writers keep the declared order, so the search starts behind the last hit.
const TypeInfo::Field* FindField(std::span<const TypeInfo::Field> fields, std::string_view key, size_t& next,
                                 tape_ref object) {
    for (size_t tried = 0; tried < fields.size(); ++tried) {
        const TypeInfo::Field& field = fields[next];
        next = next + 1 == fields.size() ? 0 : next + 1;
        if (IsSameKey(field.Name(), key))
            return &field;
    }
    for (const TypeInfo::Field& field : fields)
        if (Strings::EqualsIgnoreCase(field.Name(), key) && ToElement(object).get_object().at_key(field.Name()).error())
            return &field;
    return nullptr;
}

void ReadRecord(tape_ref json, const TypeInfo& type, void* record) {
    if (json.tape_ref_type() != tape_type::START_OBJECT)
        throw Mismatch{"expected an object"};
    const uint64_t* const tape = json.doc->tape.get();
    const uint8_t* const strings = json.doc->string_buf.get();
    const std::span<const TypeInfo::Field> fields = type.Fields();
    // A key and then its value, up to the closing brace.
    const size_t end = json.after_element() - 1;
    size_t next = 0;
    for (size_t at = json.json_index + 1; at < end; at = After(tape, at + 1)) {
        const uint8_t* const key = strings + (tape[at] & simdjson::internal::JSON_VALUE_MASK);
        uint32_t length = 0;
        std::memcpy(&length, key, sizeof length);
        const TypeInfo::Field* field =
            FindField(fields, {reinterpret_cast<const char*>(key + sizeof length), length}, next, json);
        if (!field)
            continue;
        void* const address = field->Address(record);
        try {
            if (!ReadWhole(tape, at + 1, field->Type(), address))
                ReadValue(tape_ref(json.doc, at + 1), field->Type(), address);
        } catch (Mismatch& mismatch) {
            mismatch.path = Format(".{0}{1}", field->Name(), mismatch.path);
            throw;
        }
    }
}

void ReadList(tape_ref json, const ValueType& type, void* list) {
    if (json.tape_ref_type() != tape_type::START_ARRAY)
        throw Mismatch{"expected an array"};
    // The parser's own count stops at 24 bits.
    constexpr size_t kSaturated = 0xFFFFFF;
    const auto count = static_cast<ptrdiff_t>(json.scope_count());
    if (json.scope_count() == kSaturated)
        throw Mismatch{"too many elements"};
    type.reset(list, count);
    if (type.count(list) < count)
        throw Mismatch{"too many elements"};
    auto* const first = static_cast<char*>(type.data(list));
    const size_t end = json.after_element() - 1;
    size_t index = 0;
    try {
        const uint64_t* const tape = json.doc->tape.get();
        const ValueType& item = *type.element;
        for (size_t at = json.json_index + 1; at < end; at = After(tape, at)) {
            void* const value = first + index * item.size;
            if (!ReadWhole(tape, at, item, value))
                ReadValue(tape_ref(json.doc, at), item, value);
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

void ReadValue(tape_ref json, const ValueType& type, void* value) {
    if (json.is_null_on_tape() && ReadNull(type, value))
        return;
    switch (type.kind) {
    case ValueKind::Bool:
        if (!json.is_true() && !json.is_false())
            throw Mismatch{"expected true or false"};
        *static_cast<bool*>(value) = json.is_true();
        break;
    case ValueKind::Signed:
    case ValueKind::Unsigned:
    case ValueKind::Char16:
    case ValueKind::Enum: ReadInteger(json, type, value); break;
    case ValueKind::Real: ReadReal(ToElement(json), type, value); break;
    case ValueKind::String: *static_cast<std::string*>(value) = ExpectText(json); break;
    case ValueKind::Json: static_cast<RawJson*>(value)->text = simdjson::minify(ToElement(json)); break;
    case ValueKind::Textual:
        if (!type.parse(ExpectText(json), value))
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

/// The buffer of the innermost JsonReader::PaddedBuffer of this thread.
thread_local std::span<const char> paddedBuffer;

bool IsPadded(std::string_view text) {
    const auto begin = reinterpret_cast<uintptr_t>(paddedBuffer.data());
    const auto start = reinterpret_cast<uintptr_t>(text.data());
    return !paddedBuffer.empty() && start >= begin && start - begin <= paddedBuffer.size() &&
           text.size() + JsonReader::kPadding <= paddedBuffer.size() - (start - begin);
}

} // namespace

static_assert(JsonReader::kPadding == simdjson::SIMDJSON_PADDING);

JsonReader::PaddedBuffer::PaddedBuffer(std::span<const char> buffer) : outer(std::exchange(paddedBuffer, buffer)) {}

JsonReader::PaddedBuffer::~PaddedBuffer() {
    paddedBuffer = outer;
}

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
    const bool copy = !IsPadded(text);
    if (const auto error =
            text.empty() ? simdjson::EMPTY : state->parser.parse(text.data(), text.size(), copy).get(root))
        throw JsonError(Format("Not JSON: {0}", simdjson::error_message(error)));
    state->root = root;
}

std::optional<int64_t> JsonReader::Integer(std::string_view key) const {
    int64_t number = 0;
    return state->Root()[key].get(number) ? std::nullopt : std::optional(number);
}

void JsonReader::Read(const ValueType& type, void* value) const {
    try {
        ReadValue(ToTape(state->Root()), type, value);
    } catch (const Mismatch& mismatch) {
        throw Describe(RootName(type), mismatch);
    }
}

void JsonReader::Read(const TypeInfo& type, void* record) const {
    try {
        ReadRecord(ToTape(state->Root()), type, record);
    } catch (const Mismatch& mismatch) {
        throw Describe(type.Name(), mismatch);
    }
}

void Json::Read(std::string_view text, const ValueType& type, void* value) {
    JsonReader reader;
    reader.Parse(text);
    reader.Read(type, value);
}
