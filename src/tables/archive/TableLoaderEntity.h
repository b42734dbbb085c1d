#pragma once

#include <optional>
#include <string>

/// One table on its way from the archive to the worker.
struct TableLoaderEntity {
    /// The table's name.
    std::string key;
    /// The JSON file, byte for byte.
    std::string buffer;
    /// The row index, if the table came with one.
    std::optional<std::string> bufferIndexes;
};
