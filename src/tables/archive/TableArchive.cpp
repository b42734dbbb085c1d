#include "tables/archive/TableArchive.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>

namespace {

/// Far above any real table. It keeps a damaged entry from taking all memory.
constexpr int64_t kMaxEntrySize = 512 << 20;
/// The most that deflate can make of one byte.
constexpr int64_t kMaxInflation = 1032;

} // namespace

TableArchive::TableArchive(std::string zipBytes) : bytes(std::move(zipBytes)) {
    Rewind();
    while (const std::optional<std::string> name = Advance())
        positions.emplace(*name, entryCount++);
}

TableLoaderEntity TableArchive::ReadTable(const std::string& name) {
    TableLoaderEntity entity{.key = name};
    const auto text = positions.find(name + ".json");
    if (text == positions.end())
        return entity;

    const auto index = positions.find(name + ".json.bytes");
    const bool hasIndex = index != positions.end();
    if (hasIndex && index->second < text->second)
        entity.bufferIndexes = ReadEntry(index->second);
    entity.buffer = ReadEntry(text->second).value_or("");
    if (hasIndex && index->second > text->second)
        entity.bufferIndexes = ReadEntry(index->second);
    return entity;
}

bool TableArchive::IsIntact() {
    for (size_t position = 0; position < entryCount; ++position)
        if (!ReadEntry(position))
            return false;
    return entryCount > 0 && listedToEnd;
}

void TableArchive::Free::operator()(archive* reader) const {
    archive_read_free(reader);
}

void TableArchive::Rewind() {
    reader.reset(archive_read_new());
    nextPosition = 0;
    // The seekable reader starts from the directory at the end of the file, so it refuses one that was cut off.
    archive_read_support_format_zip_seekable(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        reader.reset();
}

std::optional<std::string> TableArchive::Advance() {
    archive_entry* entry = nullptr;
    const int status = reader ? archive_read_next_header(reader.get(), &entry) : ARCHIVE_FATAL;
    if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
        listedToEnd |= status == ARCHIVE_EOF;
        reader.reset();
        return std::nullopt;
    }
    ++nextPosition;
    statedSize = archive_entry_size(entry);
    const char* name = archive_entry_pathname(entry);
    return name ? name : "";
}

std::optional<std::string> TableArchive::ReadEntry(size_t position) {
    if (!reader || position < nextPosition)
        Rewind();
    while (nextPosition <= position)
        if (!Advance())
            return std::nullopt;
    if (statedSize < 0 || statedSize > std::min(kMaxEntrySize, std::ssize(bytes) * kMaxInflation))
        return std::nullopt;

    std::string content(static_cast<size_t>(statedSize), '\0');
    // The checksum is compared when the end of the entry is reached, which takes one read more.
    char surplus = 0;
    if (archive_read_data(reader.get(), content.data(), content.size()) != statedSize ||
        archive_read_data(reader.get(), &surplus, 1) != 0) {
        reader.reset();
        return std::nullopt;
    }
    return content;
}
