#include "patch/manifest/ManifestDatabase.h"

ManifestDatabase::ManifestDatabase(const std::string& path) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored))
        throw SqliteException("Could not open database file: " + path);
    Open(path);
}

void ManifestDatabase::Attach(const std::string& path, std::string_view as) {
    ExecuteNonQuery(Sql("ATTACH DATABASE '{0}' AS {1}", path, as));
}

aVersion ManifestDatabase::Version() {
    const std::vector<aVersion> rows =
        Rows<aVersion>(Sql("SELECT * FROM `aVersion` WHERE `Platform` = {0}", ToInt(kMainPlatform)));
    if (rows.empty())
        throw std::runtime_error("The manifest has no version for this platform");
    return rows.front();
}

int32_t ManifestDatabase::Count(std::string_view query) {
    return ExecuteQuery(query).Item(0).As<int32_t>("count");
}
