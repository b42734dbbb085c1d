/*
 * Turns a row index into a sorted list that finds the JSON of a row by its key. SetIndexes()
 * compares the index's MD5 with that of the text, reads the entries, converts their offsets from
 * UTF-16 units to bytes in a single pass, and then sorts them by key. GetObject() needs that last
 * order for its binary search and walks only the row itself to find its end. An error thrown on
 * the way discards all entries, so no half-read index is used.
 */
#include "tables/archive/TableIndexData.h"

#include "engine/base/text/Utf.h"
#include "engine/os/files/Checksums.h"
#include "tables/archive/TableLoaderEntity.h"

#include <bit>
#include <cstring>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int32_t kOutsideText = -1;

/// Reads the parts of an index file in order. Throws std::runtime_error where the file ends early.
class IndexReader {
public:
    explicit IndexReader(std::string_view bytes) : rest(bytes) {
        constexpr size_t kHeaderSize = 5;
        // Without a header the file begins with the length of the hash, 16 for an MD5, so a zero
        // can only open a header. If either version byte is not zero, keys are 64 bits wide.
        if (rest.starts_with('\0')) {
            const std::string_view header = Bytes(kHeaderSize);
            wideKeys = header[2] != 0 || header[3] != 0;
        }
    }

    // Gives two capital digits for each byte, so 0x0A becomes "0A". A hash of the wrong length is
    // not refused here, but it cannot equal the MD5 of the text.
    std::string Hash() {
        std::string digits;
        for (const uint8_t byte : Bytes(Number<uint8_t>()))
            digits += FormatValue(byte, "X2");
        return digits;
    }

    size_t Count() {
        const size_t entrySize = (wideKeys ? sizeof(int64_t) : sizeof(uint32_t)) + 2 * sizeof(int32_t);
        const auto count = Number<int32_t>();
        // Stops a damaged count before resize() asks for the memory. With 40 bytes left and narrow
        // keys of 12 bytes an entry, the bound is 40 / 12 + 1 = 4, one above the 3 that fit.
        if (!InRange(count, rest.size() / entrySize + 1))
            throw std::runtime_error(Format("the row index cannot hold {0} entries", count));
        return static_cast<size_t>(count);
    }

    // A narrow key is read as unsigned, so 4294967295 does not turn into -1.
    int64_t Key() { return wideKeys ? Number<int64_t>() : Number<uint32_t>(); }

    template <class T>
    T Number() {
        static_assert(std::endian::native == std::endian::little);
        T value;
        // Numbers can stand at any address in the file, and memcpy needs no alignment.
        std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
        return value;
    }

private:
    std::string_view Bytes(size_t count) {
        if (count > rest.size())
            throw std::runtime_error("the row index ends early");
        const std::string_view bytes = rest.substr(0, count);
        rest.remove_prefix(count);
        return bytes;
    }

    std::string_view rest;
    bool wideKeys = false;
};

/// Walks UTF-8 text forwards by positions that count UTF-16 units.
class Utf16Cursor {
public:
    // `start` is the byte that counts as unit 0. The cursor cannot go back, so callers must ask
    // for positions in rising order.
    Utf16Cursor(std::string_view text, size_t start) : text(text), bytes(start) {}

    /// The byte at which the unit `position` starts. Nothing if that is past the end or inside a character.
    std::optional<size_t> Seek(int64_t position) {
        // Steps of eight are taken only with eight units or more to go, so they cannot overshoot.
        // In a 4-byte character followed by "b", Seek(2) gives byte 4, while Seek(1) gives
        // nothing, as that character takes two units.
        while (units < position && bytes < text.size())
            if (position - units < kStride || !SkipAscii())
                units += Utf::Next(text, bytes) > 0xFFFF ? 2 : 1;
        return units == position ? std::optional(bytes) : std::nullopt;
    }

private:
    static constexpr int64_t kStride = sizeof(uint64_t);

    bool SkipAscii() {
        constexpr uint64_t kHighBits = 0x8080'8080'8080'8080;
        // Keeps this value when fewer than eight bytes are left, so the caller decodes a single
        // character instead.
        uint64_t word = kHighBits;
        if (text.size() - bytes >= sizeof word)
            std::memcpy(&word, text.data() + bytes, sizeof word);
        if (word & kHighBits)
            return false;
        bytes += kStride;
        units += kStride;
        return true;
    }

    std::string_view text;
    size_t bytes;
    int64_t units = 0;
};

/// Indexes mostly come in order already.
void SortBy(auto& entries, auto field) {
    if (!std::ranges::is_sorted(entries, {}, field))
        std::ranges::sort(entries, {}, field);
}

} // namespace

bool TableIndexData::SetIndexes(TableLoaderEntity& entity) {
    tableName = entity.key;
    try {
        // A table without an index makes value() throw, which ends in the handler below like a
        // broken index.
        IndexReader reader(entity.bufferIndexes.value());
        hash = reader.Hash();
        if (hash != Md5Hex(entity.buffer)) {
            Log::Warning("[TableIndex] hash not equal. {0}", tableName);
            return false;
        }
        indexes.resize(reader.Count());
        // Initializers in braces are evaluated from left to right, which keeps the reads in the
        // order of the file.
        for (IndexData& entry : indexes)
            entry = {.key = reader.Key(), .offset = reader.Number<int32_t>(), .length = reader.Number<int32_t>()};
        ConvertOffsets(entity.buffer);
        SortByKey();
    } catch (const std::exception& error) {
        Log::Error("{0}\n{1}", tableName, error.what());
        indexes.clear();
        return false;
    }
    // Moved last, so that a failure above leaves the entity its text.
    text = std::move(entity.buffer);
    return true;
}

RowPointer TableIndexData::GetObject(int64_t key, const RowFormat& format) const {
    const auto entry = std::ranges::lower_bound(indexes, key, {}, &IndexData::key);
    if (entry == indexes.end() || entry->key != key || entry->offset == kOutsideText)
        return nullptr;
    const auto start = static_cast<size_t>(entry->offset);
    // Counting starts at the row, so its length is also the position of its end.
    const std::optional<size_t> end = Utf16Cursor(text, start).Seek(entry->length);
    if (!end)
        return nullptr;
    try {
        return format.readOne(std::string_view(text).substr(start, *end - start));
    } catch (const JsonError&) {
        return nullptr;
    }
}

void TableIndexData::ConvertOffsets(std::string_view json) {
    SortBy(indexes, &IndexData::offset);
    Utf16Cursor cursor(json, json.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    for (IndexData& entry : indexes) {
        // Negative offsets, those past the end and those inside a character give nothing, and the
        // row is then marked instead of failing the table.
        const std::optional<size_t> start = cursor.Seek(entry.offset);
        entry.offset = start && std::in_range<int32_t>(*start) ? static_cast<int32_t>(*start) : kOutsideText;
    }
}

void TableIndexData::SortByKey() {
    SortBy(indexes, &IndexData::key);
    // The binary search would reach only one of two equal keys, so a duplicate rejects the whole
    // index.
    if (const auto twice = std::ranges::adjacent_find(indexes, {}, &IndexData::key); twice != indexes.end())
        throw std::runtime_error(Format("the row index has the key {0} twice", twice->key));
}
