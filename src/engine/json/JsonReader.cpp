#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/json/Json.h"
#include "engine/json/JsonTape.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace {

using JsonTape::ToElement;
using JsonTape::ToTape;
using simdjson::dom::element;
using simdjson::internal::tape_ref;
using simdjson::internal::tape_type;

/// On its way out, each level puts its own step in front of the path.
struct Mismatch {
    const char* problem;
    std::string path;
};

struct Plan;

/// Records made while `arena` is set take their blocks from it.
void ReadValue(tape_ref json, const ValueType& type, void* value, BlockArena* arena, const Plan* plan = nullptr);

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

bool Is(const uint64_t* tape, size_t at, tape_type type) {
    return tape[at] >> 56 == static_cast<uint64_t>(type);
}

/// Gives false when the value at `at` is no whole number.
bool LoadWhole(const uint64_t* tape, size_t at, int64_t& number) {
    if (!Is(tape, at, tape_type::INT64))
        return false;
    std::memcpy(&number, &tape[at + 1], sizeof number);
    return true;
}

/// Gives false for a type that takes no whole number this way.
bool StoreWhole(int64_t number, const ValueType& type, void* value) {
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

/// The short way for the commonest fields, whole numbers. Gives false for all other values and types.
bool ReadWhole(const uint64_t* tape, size_t at, const ValueType& type, void* value) {
    int64_t number = 0;
    return LoadWhole(tape, at, number) && StoreWhole(number, type, value);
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

static_assert(std::endian::native == std::endian::little);

uint64_t LoadWord(const void* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// The first `length` bytes of a word, for a length up to eight.
uint64_t Prefix(uint64_t word, size_t length) {
    return length >= sizeof word ? word : word & ((uint64_t{1} << (8 * length)) - 1);
}

/// How a field is filled from a whole number on the tape without going through its type.
enum class Whole : uint8_t { Other, Int32, Int64 };

/// A field as the walk needs it, all in one place: its name as two words, where it lies and its type.
struct Slot {
    uint64_t head; ///< The name's first eight bytes, zero past its end.
    uint64_t mask; ///< Covers those of the eight that the name has.
    uint64_t tail; ///< Its last eight bytes, for a name of nine to sixteen.
    uint32_t length;
    uint32_t offset;
    const ValueType* type;
    const TypeInfo::Field* field;
    Whole whole;
    bool list;
};

/// The fields of a record type laid out for the walk, made once for each type.
struct Plan {
    explicit Plan(const TypeInfo& type) {
        for (const TypeInfo::Field& field : type.Fields()) {
            const std::string_view name = field.Name();
            Slot& slot = slots.emplace_back(Slot{.mask = Prefix(~uint64_t{0}, name.size()),
                                                 .length = static_cast<uint32_t>(name.size()),
                                                 .offset = field.offset,
                                                 .type = &field.Type(),
                                                 .field = &field,
                                                 .whole = Whole::Other,
                                                 .list = field.Type().kind == ValueKind::List});
            std::memcpy(&slot.head, name.data(), std::min(name.size(), sizeof slot.head));
            if (name.size() > sizeof slot.head && name.size() <= 2 * sizeof slot.tail)
                slot.tail = LoadWord(name.data() + name.size() - sizeof slot.tail);
            const ValueKind kind = slot.type->kind;
            if ((kind == ValueKind::Signed || kind == ValueKind::Enum) && slot.type->size == sizeof(int32_t))
                slot.whole = Whole::Int32;
            else if (kind == ValueKind::Signed && slot.type->size == sizeof(int64_t))
                slot.whole = Whole::Int64;
        }
    }

    std::vector<Slot> slots;
};

/// Plans are kept for good, like the types; each thread remembers the few that it used last.
const Plan& PlanOf(const TypeInfo& type) {
    struct Recent {
        const TypeInfo* type;
        const Plan* plan;
    };
    constexpr size_t kRecent = 16;
    thread_local std::array<Recent, kRecent> recent{};
    Recent& entry = recent[(std::bit_cast<uintptr_t>(&type) / alignof(TypeInfo)) % kRecent];
    if (entry.type == &type)
        return *entry.plan;
    // Never destroyed, as the plans are not, for a read on another thread while the program ends.
    static auto* const mutex = new std::mutex;
    static auto* const plans = new std::unordered_map<const TypeInfo*, std::unique_ptr<const Plan>>();
    const std::scoped_lock lock(*mutex);
    std::unique_ptr<const Plan>& plan = (*plans)[&type];
    if (!plan)
        plan = std::make_unique<const Plan>(type);
    entry = {&type, plan.get()};
    return *plan;
}

/// The plan for the records that a value of this type holds directly or through a Shared; null for other types.
const Plan* PlanFor(const ValueType& type) {
    if (type.kind == ValueKind::Record)
        return &PlanOf(type.record());
    if (type.kind == ValueKind::Nullable && type.element->kind == ValueKind::Record)
        return &PlanOf(type.element->record());
    return nullptr;
}

/// A key in the parser's string buffer, which is always longer than what it holds by more than a word.
bool IsSameKey(const Slot& slot, const uint8_t* key, uint32_t length) {
    if (length != slot.length)
        return false;
    if (length <= sizeof slot.head)
        return (LoadWord(key) & slot.mask) == slot.head;
    if (length <= 2 * sizeof slot.tail)
        return LoadWord(key) == slot.head && LoadWord(key + length - sizeof slot.tail) == slot.tail;
    return std::memcmp(key, slot.field->Name().data(), length) == 0;
}

/// Writers keep the declared order, so the search starts behind the last hit.
const Slot* FindField(std::span<const Slot> slots, const uint8_t* key, uint32_t length, size_t& next, tape_ref object) {
    if (const Slot& expected = slots[next]; IsSameKey(expected, key, length)) [[likely]] {
        next = next + 1 == slots.size() ? 0 : next + 1;
        return &expected;
    }
    for (size_t tried = 0; tried < slots.size(); ++tried) {
        const Slot& slot = slots[next];
        next = next + 1 == slots.size() ? 0 : next + 1;
        if (IsSameKey(slot, key, length))
            return &slot;
    }
    const std::string_view text(reinterpret_cast<const char*>(key), length);
    for (const Slot& slot : slots)
        if (Strings::EqualsIgnoreCase(slot.field->Name(), text) &&
            ToElement(object).get_object().at_key(slot.field->Name()).error())
            return &slot;
    return nullptr;
}

/// The short way for a field of a whole number. Gives false for all other values.
bool ReadWhole(const uint64_t* tape, size_t at, const Slot& slot, void* value) {
    int64_t number = 0;
    if (!LoadWhole(tape, at, number))
        return false;
    switch (slot.whole) {
    case Whole::Int32:
        if (!std::in_range<int32_t>(number))
            throw Mismatch{"the number is out of range"};
        *static_cast<int32_t*>(value) = static_cast<int32_t>(number);
        return true;
    case Whole::Int64: *static_cast<int64_t*>(value) = number; return true;
    default: return StoreWhole(number, *slot.type, value);
    }
}

void ReadList(tape_ref json, const ValueType& type, void* list, BlockArena* arena);

void ReadRecord(tape_ref json, const Plan& plan, void* record, BlockArena* arena) {
    if (json.tape_ref_type() != tape_type::START_OBJECT)
        throw Mismatch{"expected an object"};
    const uint64_t* const tape = json.doc->tape.get();
    const uint8_t* const strings = json.doc->string_buf.get();
    const std::span<const Slot> slots = plan.slots;
    if (slots.empty())
        return;
    // A key and then its value, up to the closing brace.
    const size_t end = json.after_element() - 1;
    size_t next = 0;
    const Slot* slot = nullptr;
    try {
        for (size_t at = json.json_index + 1; at < end; at = After(tape, at + 1)) {
            const uint8_t* const key = strings + (tape[at] & simdjson::internal::JSON_VALUE_MASK);
            uint32_t length = 0;
            std::memcpy(&length, key, sizeof length);
            slot = FindField(slots, key + sizeof length, length, next, json);
            if (!slot)
                continue;
            void* const address = static_cast<char*>(record) + slot->offset;
            if (ReadWhole(tape, at + 1, *slot, address))
                continue;
            if (slot->list && Is(tape, at + 1, tape_type::START_ARRAY))
                ReadList(tape_ref(json.doc, at + 1), *slot->type, address, arena);
            else
                ReadValue(tape_ref(json.doc, at + 1), *slot->type, address, arena);
        }
    } catch (Mismatch& mismatch) {
        // Only the reading of a field's value fails.
        mismatch.path = Format(".{0}{1}", slot->field->Name(), mismatch.path);
        throw;
    }
}

/// A list at least this long of values in a Shared of their own makes them, and all that they hold, in an arena of
/// the list's own.
constexpr ptrdiff_t kManyShared = 16;

void Reset(const ValueType& type, void* value, ptrdiff_t count, BlockArena* arena) {
    if (arena && type.resetIn)
        type.resetIn(value, count, *arena);
    else
        type.reset(value, count);
}

void ReadList(tape_ref json, const ValueType& type, void* list, BlockArena* arena) {
    if (json.tape_ref_type() != tape_type::START_ARRAY)
        throw Mismatch{"expected an array"};
    // The parser's own count stops at 24 bits.
    constexpr size_t kSaturated = 0xFFFFFF;
    const auto count = static_cast<ptrdiff_t>(json.scope_count());
    if (json.scope_count() == kSaturated)
        throw Mismatch{"too many elements"};
    Reset(type, list, count, arena);
    if (type.count(list) < count)
        throw Mismatch{"too many elements"};
    auto* const first = static_cast<char*>(type.data(list));
    const size_t end = json.after_element() - 1;
    const ValueType& item = *type.element;
    std::optional<BlockArena> own;
    if (!arena && count >= kManyShared && item.kind == ValueKind::Nullable && item.resetIn)
        arena = &own.emplace();
    const Plan* const plan = PlanFor(item);
    // The commonest element of all, a record in a Shared of its own, goes the short way.
    const bool shared = plan && item.kind == ValueKind::Nullable;
    size_t index = 0;
    try {
        const uint64_t* const tape = json.doc->tape.get();
        for (size_t at = json.json_index + 1; at < end; at = After(tape, at)) {
            void* const value = first + index * item.size;
            if (shared && Is(tape, at, tape_type::START_OBJECT)) {
                Reset(item, value, 1, arena);
                ReadRecord(tape_ref(json.doc, at), *plan, item.data(value), arena);
            } else if (!ReadWhole(tape, at, item, value)) {
                ReadValue(tape_ref(json.doc, at), item, value, arena, plan);
            }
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

void ReadValue(tape_ref json, const ValueType& type, void* value, BlockArena* arena, const Plan* plan) {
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
    case ValueKind::Record: ReadRecord(json, plan ? *plan : PlanOf(type.record()), value, arena); break;
    case ValueKind::Nullable:
        Reset(type, value, 1, arena);
        ReadValue(json, *type.element, type.data(value), arena, plan);
        break;
    case ValueKind::List: ReadList(json, type, value, arena); break;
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
    JsonTape::Read(ToTape(state->Root()), type, value);
}

void JsonReader::Read(const TypeInfo& type, void* record) const {
    try {
        ReadRecord(ToTape(state->Root()), PlanOf(type), record, nullptr);
    } catch (const Mismatch& mismatch) {
        throw Describe(type.Name(), mismatch);
    }
}

void JsonTape::Read(tape_ref json, const ValueType& type, void* value) {
    try {
        ReadValue(json, type, value, nullptr);
    } catch (const Mismatch& mismatch) {
        throw Describe(RootName(type), mismatch);
    }
}

void Json::Read(std::string_view text, const ValueType& type, void* value) {
    JsonReader reader;
    reader.Parse(text);
    reader.Read(type, value);
}
