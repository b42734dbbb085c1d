#pragma once

#include "patch/manifest/ManifestRows.h"
#include "patch/sqlite/SqliteDatabase.h"

/// A short-lived connection to a manifest database. Two such files, or two tables of one, may order their columns
/// differently, so each typed query here is mapped afresh and leaves no mapping behind.
class ManifestDatabase : public SqliteDatabase {
public:
    /// Throws SqliteException for a file that is missing, rather than create it.
    explicit ManifestDatabase(const std::string& path);

    /// Opens a second database under the name `as`.
    void Attach(const std::string& path, std::string_view as);
    /// Throws when the platform has no row.
    aVersion Version();
    /// For the queries with the one column "count".
    int32_t Count(std::string_view query);

    template <class Row>
    std::vector<Row> Rows(std::string_view query) {
        const FreshMapping fresh;
        return ExecuteQueryList<Row>(query);
    }

private:
    struct FreshMapping {
        FreshMapping() { ClearTypeObject(); }
        ~FreshMapping() { ClearTypeObject(); }
    };
};
