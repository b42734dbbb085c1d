#pragma once

#include "tables/RowFormat.h"

struct TableLoaderEntity;

/// A table's JSON text with the place of each row in it, so that rows can be parsed one at a time.
///
/// The index file is little-endian:
///
///     [0, any, version / 100, version % 100, any]   optional; without it the version is 0
///     u8 length, then the MD5 of the JSON file
///     i32 count, then for each row: key (u32 in version 0, else i64), i32 offset, i32 length
///
/// Offsets and lengths count UTF-16 units, from after the byte-order mark if there is one.
class TableIndexData {
public:
    /// Reads the entity's index and takes its text. If the index is broken or was made for another text, it logs why,
    /// leaves the entity as it was and gives false.
    bool SetIndexes(TableLoaderEntity& entity);

    int32_t GetIndexCount() const { return static_cast<int32_t>(indexes.size()); }
    const std::string& GetBuffer() const { return text; }
    bool HasSameText(const TableIndexData& other) const { return hash == other.hash; }

    /// A new row, or null if there is no such key or its entry does not lead to a valid row.
    RowPointer GetObject(int64_t key, const RowFormat& format) const;
    template <class Row>
    Shared<Row> GetObject(int64_t key) const {
        return std::static_pointer_cast<Row>(GetObject(key, RowFormat::Of<Row>()));
    }

private:
    struct IndexData {
        int64_t key;
        /// In bytes once the index is read, so that a lookup does not have to count characters. Negative if the row
        /// starts outside the text.
        int32_t offset;
        /// In UTF-16 units.
        int32_t length;
    };

    void ConvertOffsets(std::string_view json);
    void SortByKey();

    std::string tableName;
    /// In hexadecimal.
    std::string hash;
    std::string text;
    /// Ordered by key.
    std::vector<IndexData> indexes;
};
