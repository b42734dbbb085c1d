#pragma once

#include "protocol/binary/ValueConverter.h"

// The byte layout of a record type: a tree with one node for each field. Immutable once built.

namespace BinaryConverter {

class Node {
public:
    virtual ~Node() = default;

    int32_t Size() const { return size; }

    /// Converts the node's field of `record` and gives Size(). Throws std::out_of_range when the buffer is too short.
    int32_t Read(std::span<const uint8_t> buffer, int32_t offset, void* record) const;
    int32_t Write(std::span<uint8_t> buffer, int32_t offset, const void* record) const;

protected:
    /// `slot` is exactly Size() bytes long.
    virtual void ReadSlot(std::span<const uint8_t> slot, void* record) const = 0;
    virtual void WriteSlot(std::span<uint8_t> slot, const void* record) const = 0;

    int32_t size = 0;
};

/// A node whose children are the fields of a record type: its own first, then the inherited ones.
class Propertys : public Node {
protected:
    /// `depth` counts the records around this one.
    Propertys(const TypeInfo& type, int32_t depth);

    /// Of the children together.
    int32_t SizeOf() const { return childrenSize; }
    void ReadChildren(std::span<const uint8_t> slot, void* record) const;
    void WriteChildren(std::span<uint8_t> slot, const void* record) const;

private:
    void PropertyParser(const TypeInfo& type, int32_t depth);

    std::vector<std::unique_ptr<Node>> children;
    int32_t childrenSize = 0;
};

/// A whole record.
class Root final : public Propertys {
public:
    /// Throws LayoutError, or std::out_of_range for an impossible fixed size.
    explicit Root(const TypeInfo& type);

private:
    void ReadSlot(std::span<const uint8_t> slot, void* record) const override { ReadChildren(slot, record); }
    void WriteSlot(std::span<uint8_t> slot, const void* record) const override { WriteChildren(slot, record); }
};

} // namespace BinaryConverter
