#include "fuzz/FuzzTarget.h"
#include "support/TableFiles.h"
#include "tables/archive/TableIndexData.h"
#include "tables/archive/TableLoaderEntity.h"
#include "tables/rows/InterfaceRows.h"

/// The input is a table's text, a line break, and its index from the count on. No fuzzer would find the hash, so the
/// right one is supplied; the index is also tried as it stands, for the sake of the header.
FUZZ_TARGET(RowIndex) {
    const std::string text(input.substr(0, input.find('\n')));
    const std::string rest(input.substr(std::min(text.size() + 1, input.size())));
    for (const std::string& index : {TableFiles::IndexHead(text, TableFiles::Keys::Narrow) + rest,
                                     TableFiles::IndexHead(text, TableFiles::Keys::Wide) + rest, rest}) {
        TableLoaderEntity entity{.key = "PC_fuzzed", .buffer = text, .bufferIndexes = index};
        TableIndexData data;
        data.SetIndexes(entity);
        for (int64_t key = 0; key < 4; ++key)
            data.GetObject<_TABLE_BANNED_WORD>(key);
    }
}
