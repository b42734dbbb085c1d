#include "fuzz/FuzzTarget.h"
#include "patch/manifest/ManifestDatabase.h"
#include "patch/manifest/PatchLayout.h"
#include "support/TempFolder.h"

namespace {

constexpr std::string_view kNames = "SELECT `UUID` AS name FROM `aSource` UNION SELECT `FileName` FROM `aPatch` UNION "
                                    "SELECT `FileName` FROM `aPackage`";
constexpr std::string_view kBundleCount =
    "SELECT count(*) as count FROM (SELECT * FROM `aSource` WHERE `VersionId` = {0} GROUP BY `UUID`)";

} // namespace

/// The input is a manifest database as the asset server publishes it. The patcher fails at any exception and keeps
/// what it had, so only a crash or a sanitizer report is a fault here.
FUZZ_TARGET(PatchManifest) {
    static const TempFolder folder;
    try {
        ManifestDatabase manifest(folder.Write("manifest.db", input));
        const aVersion version = manifest.Version();
        BundleNames::IsSafe(version.Name);
        for (const DataRow& row : manifest.ExecuteQuery(kNames).Rows)
            BundleNames::IsSafe(row.As<std::string>("name"));
        manifest.Count(Sql(kBundleCount, version.Id));
        manifest.Rows<aData>(Sql("SELECT * FROM `aPackage` WHERE `VersionId` = {0}", version.Id));
        manifest.Rows<aData>("SELECT * FROM `aPatch`");
        manifest.Rows<aFile>("SELECT * FROM `aSource`");
        manifest.Rows<aCache>("SELECT *, 1 AS Result FROM `aSource`");
    } catch (const std::exception&) {
        return;
    }
}
