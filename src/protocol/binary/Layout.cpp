/*
 * Builds a tree of nodes from a record type's field descriptions, then walks it to move bytes. The
 * building is done in the constructors: PropertyParser() asks MakeNode() for a node per field, and
 * the node of a nested record parses that record in turn, so sizes add up from the leaves to the
 * root. Read() and Write() cut a slot of the node's size out of the buffer and hand it down until
 * a ValueConverter deals with a single value.
 */
#include "protocol/binary/Layout.h"

namespace BinaryConverter {
namespace {

using Field = TypeInfo::Field;

/// Only a record that contains itself nests this deep.
constexpr int32_t kMaxDepth = 32;

template <class Byte>
std::span<Byte> Slice(std::span<Byte> buffer, int32_t offset, int32_t size) {
    // The sign is tested first, as a negative offset would turn into a huge size_t. Offset 6 and
    // size 4 in a buffer of 8 give 10 > 8 and throw.
    if (offset < 0 || static_cast<size_t>(offset) + size > buffer.size())
        throw std::out_of_range("the buffer is too short for the record");
    return buffer.subspan(offset, size);
}

// Callers multiply or add in 64 bits, so an oversized result arrives here whole: 70000 elements of
// 40000 bytes make 2800000000, which is past the int32_t limit and throws.
int32_t CheckedSize(int64_t size) {
    if (size > std::numeric_limits<int32_t>::max())
        throw std::out_of_range("length");
    return static_cast<int32_t>(size);
}

bool IsProperty(const ValueType& type) {
    return GetTypeCode(type) != TypeCodeEx::Empty;
}

/// The record type that a value holds, inline or behind a pointer.
const TypeInfo& RecordOf(const ValueType& type, const Field& field, const TypeInfo& owner) {
    // Only one level is unwrapped. A list of lists fails here as well, because its element is a
    // list and no record.
    const ValueType& held = type.kind == ValueKind::Nullable ? *type.element : type;
    if (held.kind != ValueKind::Record)
        throw LayoutError("The field's type has no fixed layout.", *field.member, owner);
    return held.record();
}

/// Makes the record when there is none.
void* RecordToRead(const ValueType& type, void* value) {
    if (type.kind != ValueKind::Nullable)
        return value;
    // A negative count means that there is no record. One that exists is kept and filled in place.
    if (type.count(value) < 0)
        type.reset(value, 1);
    return type.data(value);
}

const void* RecordToWrite(const ValueType& type, const void* value) {
    if (type.kind != ValueKind::Nullable)
        return value;
    // The buffer has no mark for absence, so a missing record can't be expressed and stops the
    // write.
    if (type.count(value) < 0)
        throw std::invalid_argument("a nested record is missing");
    return ElementAt(type, value, 0);
}

/// An array field with the length that it has in the buffer.
class FixedArray {
public:
    FixedArray(const Field& field, const TypeInfo& owner) : field(field), length(field.member->layout.length) {
        // Zero stands for a length that was not declared, so an array of no elements can't be laid
        // out.
        if (length == 0)
            throw LayoutError("'FixedLengthAttribute' is not defined.", *field.member, owner);
        if (length < 0)
            throw std::out_of_range("length");
    }

    int32_t Length() const { return length; }
    const ValueType& ElementType() const { return *field.Type().element; }
    bool IsAbsent(const void* record) const { return Count(record) < 0; }

    /// Replaces an array of any other length by a new one.
    void Fit(void* record) const {
        // An absent array counts as negative and is replaced too. One of the right length stays,
        // and with it the records that it holds.
        if (Count(record) != length)
            field.Type().reset(field.Address(record), length);
    }

    void* Element(const void* record, int32_t index) const {
        // With a length of 5 and an array of 3, index 3 throws after three elements were
        // converted. An absent array has a negative count and throws at index 0.
        if (index >= Count(record))
            throw std::out_of_range(Format("'{0}' holds fewer than {1} elements", field.Name(), length));
        return ElementAt(field.Type(), field.Address(record), index);
    }

private:
    ptrdiff_t Count(const void* record) const { return field.Type().count(field.Address(record)); }

    Field field;
    int32_t length;
};

class Property final : public Node {
public:
    Property(const Field& field, const TypeInfo& owner) : field(field), converter(field.Type(), *field.member, owner) {
        size = converter.Size();
    }

private:
    void ReadSlot(std::span<const uint8_t> slot, void* record) const override {
        converter.Read(slot, field.Address(record));
    }

    void WriteSlot(std::span<uint8_t> slot, const void* record) const override {
        converter.Write(slot, field.Address(record));
    }

    Field field;
    ValueConverter converter;
};

class ArrayProperty final : public Node {
public:
    ArrayProperty(const Field& field, const TypeInfo& owner)
        : array(field, owner), converter(array.ElementType(), *field.member, owner) {
        // Four values of 2 bytes take 8 bytes. As the whole product fits int32_t, the i *
        // ValueSize() offsets below can't overflow.
        size = CheckedSize(int64_t{array.Length()} * ValueSize());
    }

private:
    int32_t ValueSize() const { return converter.Size(); }

    void ReadSlot(std::span<const uint8_t> slot, void* record) const override {
        array.Fit(record);
        for (int32_t i = 0; i < array.Length(); ++i)
            converter.Read(Slice(slot, i * ValueSize(), ValueSize()), array.Element(record, i));
    }

    void WriteSlot(std::span<uint8_t> slot, const void* record) const override {
        // Reading these zeros back gives an array of the fixed length, not an absent one.
        if (array.IsAbsent(record)) {
            std::ranges::fill(slot, 0);
            return;
        }
        for (int32_t i = 0; i < array.Length(); ++i)
            converter.Write(Slice(slot, i * ValueSize(), ValueSize()), array.Element(record, i));
    }

    FixedArray array;
    ValueConverter converter;
};

class Object final : public Propertys {
public:
    Object(const Field& field, const TypeInfo& owner, int32_t depth)
        : Propertys(RecordOf(field.Type(), field, owner), depth), field(field) {
        // The base constructor has parsed the nested record by now, so SizeOf() is final.
        size = SizeOf();
    }

private:
    void ReadSlot(std::span<const uint8_t> slot, void* record) const override {
        // From here on offsets count from the start of this slot, and the children's fields are
        // looked up in the nested record instead of the outer one.
        ReadChildren(slot, RecordToRead(field.Type(), field.Address(record)));
    }

    void WriteSlot(std::span<uint8_t> slot, const void* record) const override {
        WriteChildren(slot, RecordToWrite(field.Type(), field.Address(record)));
    }

    Field field;
};

/// The children describe one element.
class ArrayObject final : public Propertys {
public:
    ArrayObject(const Field& field, const TypeInfo& owner, int32_t depth)
        : Propertys(RecordOf(*field.Type().element, field, owner), depth), array(field, owner) {
        size = CheckedSize(int64_t{array.Length()} * SizeOf());
    }

private:
    void ReadSlot(std::span<const uint8_t> slot, void* record) const override {
        array.Fit(record);
        for (int32_t i = 0; i < array.Length(); ++i)
            ReadChildren(Slice(slot, i * SizeOf(), SizeOf()),
                         RecordToRead(array.ElementType(), array.Element(record, i)));
    }

    void WriteSlot(std::span<uint8_t> slot, const void* record) const override {
        // There is no branch for an absent array as in ArrayProperty: Element() throws for it.
        // With elements of 12 bytes, element 2 starts at byte 24.
        for (int32_t i = 0; i < array.Length(); ++i)
            WriteChildren(Slice(slot, i * SizeOf(), SizeOf()),
                          RecordToWrite(array.ElementType(), array.Element(record, i)));
    }

    FixedArray array;
};

// The order of the tests matters: an optional text is Nullable, like a record behind a pointer,
// and must be recognised as a single value first. The fields of the root have depth 0 and each
// nested record adds 1, so a field at depth 33 is refused, which ends the recursion for a type
// that contains itself.
std::unique_ptr<Node> MakeNode(const Field& field, const TypeInfo& owner, int32_t depth) {
    if (depth > kMaxDepth)
        throw LayoutError("The record contains itself.", *field.member, owner);
    if (IsProperty(field.Type()))
        return std::make_unique<Property>(field, owner);
    if (field.Type().kind != ValueKind::List)
        return std::make_unique<Object>(field, owner, depth + 1);
    if (IsProperty(*field.Type().element))
        return std::make_unique<ArrayProperty>(field, owner);
    return std::make_unique<ArrayObject>(field, owner, depth + 1);
}

} // namespace

// The whole slot is checked before any field changes, so a buffer that is too short leaves the
// record as it was. An exception from a value further down leaves the earlier fields already
// filled.
int32_t Node::Read(std::span<const uint8_t> buffer, int32_t offset, void* record) const {
    ReadSlot(Slice(buffer, offset, size), record);
    return size;
}

int32_t Node::Write(std::span<uint8_t> buffer, int32_t offset, const void* record) const {
    WriteSlot(Slice(buffer, offset, size), record);
    return size;
}

Propertys::Propertys(const TypeInfo& type, int32_t depth) {
    PropertyParser(type, depth);
}

void Propertys::PropertyParser(const TypeInfo& type, int32_t depth) {
    // Fields() lists the bases' first, so each class of the chain owns one stretch of it.
    for (const TypeInfo* declarer = &type; declarer; declarer = declarer->Base()) {
        const size_t inherited = declarer->Base() ? declarer->Base()->Fields().size() : 0;
        // If a base has a and b and the derived class adds c, Fields() gives a, b, c. The first
        // pass takes first(3).subspan(2), which is c, and the second takes first(2).subspan(0), so
        // the buffer holds c, a, b.
        for (const Field& field : type.Fields().first(declarer->Fields().size()).subspan(inherited)) {
            // The owner passed on is the type being laid out, so an error in an inherited field
            // names the derived type and not the base.
            children.push_back(MakeNode(field, type, depth));
            childrenSize = CheckedSize(int64_t{childrenSize} + children.back()->Size());
        }
    }
}

void Propertys::ReadChildren(std::span<const uint8_t> slot, void* record) const {
    int32_t offset = 0;
    // Each child returns its own size, which makes the next child's offset. WriteChildren() steps
    // in the same way, so both agree on every position.
    for (const auto& child : children)
        offset += child->Read(slot, offset, record);
}

void Propertys::WriteChildren(std::span<uint8_t> slot, const void* record) const {
    int32_t offset = 0;
    for (const auto& child : children)
        offset += child->Write(slot, offset, record);
}

Root::Root(const TypeInfo& type) : Propertys(type, 0) {
    size = SizeOf();
}

} // namespace BinaryConverter
