/*
 * Builds table texts, their indexes and zip archives in memory, byte for byte, so that a test can
 * choose keys, offsets and contents itself. Table::Add collects rows and notes where each one
 * lies; Table::Index passes the finished text and those entries on to the free Index, which puts a
 * digest of that text before them. Zip packs the given strings under their names.
 */
#pragma once

// Writes table files and archives, for cases that the sandbox's packer would never produce.

#include "engine/base/text/Utf.h"
#include "engine/os/files/Checksums.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TableFiles {

struct Entry {
    int64_t key;
    int32_t offset;
    int32_t length;
};

enum class Keys { Narrow, Wide };

template <class Number>
std::string Bytes(Number value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// The start of an index that was made for `text`, up to its count.
inline std::string IndexHead(std::string_view text, Keys keys) {
    std::string head = keys == Keys::Wide ? std::string{0, 7, 1, 0, 7, 16} : std::string{16};
    const std::string digits = Md5Hex(text);
    // Two hex digits become one byte, so the 32 digits of an MD5 give 16 bytes.
    for (size_t i = 0; i < digits.size(); i += 2)
        head += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return head;
}

inline std::string Index(std::string_view text, const std::vector<Entry>& entries, Keys keys = Keys::Narrow) {
    std::string index = IndexHead(text, keys) + Bytes(static_cast<int32_t>(entries.size()));
    for (const Entry& entry : entries) {
        // A narrow key keeps its low 32 bits: -1 is written as 0xFFFFFFFF.
        index += keys == Keys::Wide ? Bytes(entry.key) : Bytes(static_cast<uint32_t>(entry.key));
        index += Bytes(entry.offset) + Bytes(entry.length);
    }
    return index;
}

/// A JSON array that knows where its rows are.
class Table {
public:
    Table& Add(int64_t key, std::string_view row) {
        if (!entries.empty())
            Append(",");
        // Taken after the comma, so it points at the row itself: rows of 4 and 5 units get the
        // offsets 1 and 6.
        const int32_t offset = units;
        Append(row);
        entries.push_back({key, offset, units - offset});
        return *this;
    }

    std::string Text() const { return text + "]"; }
    std::string Index(Keys keys = Keys::Narrow) const { return TableFiles::Index(Text(), entries, keys); }

    std::vector<Entry> entries;

private:
    void Append(std::string_view piece) {
        text += piece;
        // Offsets count UTF-16 units and not the bytes of the text; the two differ after the first
        // character beyond ASCII.
        units += static_cast<int32_t>(Utf::Length16(piece));
    }

    std::string text = "[";
    // The opening bracket is already counted.
    int32_t units = 1;
};

/// Names and contents, in order.
using FileList = std::vector<std::pair<std::string, std::string>>;

inline std::string Zip(const FileList& files) {
    std::string zip;
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    archive_write_set_bytes_per_block(writer, 0);
    const auto append = [](archive*, void* out, const void* data, size_t size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
        return static_cast<la_ssize_t>(size);
    };
    archive_write_open(writer, &zip, nullptr, append, nullptr);
    for (const auto& [name, content] : files) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.c_str());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_size(entry, std::ssize(content));
        archive_write_header(writer, entry);
        archive_write_data(writer, content.data(), content.size());
        archive_entry_free(entry);
    }
    // Freeing also closes the archive, which appends the zip's directory, so the string is
    // complete only after this.
    archive_write_free(writer);
    return zip;
}

} // namespace TableFiles
