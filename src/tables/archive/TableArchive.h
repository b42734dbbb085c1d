#pragma once

#include "tables/archive/TableLoaderEntity.h"

#include <map>
#include <memory>

struct archive;

/// Reads tables out of a zip file in memory. It is quickest when they are asked for in the order of the file.
/// What is not a zip file holds no tables, and an entry that is damaged counts as missing.
class TableArchive {
public:
    explicit TableArchive(std::string zipBytes);
    TableArchive(const TableArchive&) = delete;
    TableArchive& operator=(const TableArchive&) = delete;

    /// The files of a table. Its `buffer` is empty if the archive has no text for it.
    TableLoaderEntity ReadTable(const std::string& name);

    /// Whether there are entries and each of them unpacks to its checksum.
    bool IsIntact();

private:
    struct Free {
        void operator()(archive* reader) const;
    };

    void Rewind();
    /// Moves on to the next entry and gives its name.
    std::optional<std::string> Advance();
    std::optional<std::string> ReadEntry(size_t position);

    std::string bytes;
    /// From an entry's name to its place among the entries.
    std::map<std::string, size_t> positions;
    size_t entryCount = 0;
    bool listedToEnd = false;

    std::unique_ptr<archive, Free> reader;
    size_t nextPosition = 0;
    /// As the current entry states it, which may be a lie.
    int64_t statedSize = 0;
};
