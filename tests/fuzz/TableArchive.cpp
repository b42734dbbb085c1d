/*
 * Opens the input as a table archive, reads two tables and checks it.
 */
#include "tables/archive/TableArchive.h"

#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(TableArchive) {
    TableArchive archive{std::string(input)};
    archive.ReadTable("PC_b");
    archive.ReadTable("PC_a");
    archive.IsIntact();
}
