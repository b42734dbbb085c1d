#include "engine/os/Application.h"
#include "patch/install/PatchManager.h"
#include "patch/manifest/AssetBundleOptions.h"
#include "patch/manifest/ManifestDatabase.h"

// "main" is the installed database and "down" the downloaded one.

namespace {

constexpr int32_t kDeleted = ToInt(aFileState::Delete);
/// Both routes keep their record under this type.
constexpr int32_t kRecordType = ToInt(PatchManager::FileType::Package);

constexpr std::string_view REMOVE_CACHE_FILE = "DELETE FROM `main`.`aCache` WHERE `UUID` = '{0}'";
constexpr std::string_view GET_FILE = "SELECT * FROM `main`.`aSource` WHERE `FileName` = '{0}'";
constexpr std::string_view GET_PATCH_FILE_LIST =
    "SELECT * FROM `down`.`aPatch` WHERE `VersionId` = {0} and `Version` > {1}";
constexpr std::string_view GET_PACKAGE_FILE_LIST = "SELECT * FROM `aPackage` WHERE `VersionId` = {0}";
constexpr std::string_view kCountBundles = "SELECT count(*) as count FROM (SELECT * FROM `aSource`\r\n"
                                           " WHERE `VersionId` = {0} AND `State` <> {1} GROUP BY `UUID`)";
constexpr std::string_view kDeletedBundles =
    "SELECT * FROM `down`.`aSource` \r\n WHERE `VersionId` = {0} AND `State` = {1} AND `Version` > {2} AND `UUID` \r\n"
    " NOT IN(SELECT `UUID` FROM `down`.`aSource` WHERE `VersionId` = {0} AND `State` <> {1})";
constexpr std::string_view kCountChangedBundles =
    "SELECT count(*) as count FROM (SELECT * FROM `down`.`aSource` \r\n"
    " WHERE `VersionId` = {0} AND `Version` > {1} AND `State` <> {2} GROUP BY `UUID`)";
constexpr std::string_view kReplacedBundles =
    "SELECT old.* FROM `main`.`aSource` AS old\r\n JOIN `down`.`aSource` AS new ON old.FileName = new.FileName\r\n"
    " WHERE new.`VersionId` = {0} AND new.`State` <> {1} AND new.`Version` > {2}\r\n"
    " AND old.`UUID` <> new.`UUID` GROUP BY old.`UUID`";
constexpr std::string_view kChangedBundles =
    "SELECT * FROM `down`.`aSource` \r\n"
    " WHERE `VersionId` = {0} AND `State` <> {1} AND `Version` > {2} GROUP BY `UUID`";
constexpr std::string_view kRowsOfBundle =
    "SELECT * FROM `down`.`aSource` WHERE `VersionId` = {0} AND `State` <> {1} AND `UUID` = '{2}'";

/// Comes before anything is deleted.
void RequireSafeNames(const std::string& path, const aVersion& latest) {
    BundleNames::Checked(latest.Name);
    const DataTable names = ManifestDatabase(path).ExecuteQuery(
        Sql("SELECT `UUID` AS name FROM `aSource` WHERE `VersionId` = {0}"
            " UNION SELECT `FileName` FROM `aPatch` UNION SELECT `FileName` FROM `aPackage`",
            latest.Id));
    for (const DataRow& row : names.Rows)
        BundleNames::Checked(row.As<std::string>("name"));
}

/// An asset may move out of a bundle that still holds others, and that no archive brings again.
bool IsStillListed(ManifestDatabase& both, const aVersion& latest, const std::string& uuid) {
    return both.ExecuteQuery(Sql(kRowsOfBundle, latest.Id, kDeleted, uuid)).Count() > 0;
}

void ForgetCached(ManifestDatabase& installed, const std::string& uuid) {
    // A database installed in the other mode has no such table.
    if (AssetBundleOptions::IsStreaming() && installed.ExecuteQuery("PRAGMA `main`.table_info(`aCache`)").Count() > 0)
        installed.ExecuteNonQuery(Sql(REMOVE_CACHE_FILE, uuid));
}

} // namespace

bool PatchManager::AppVersionChecker(std::string_view application, std::string_view required) {
    if (Strings::EqualsIgnoreCase(application, required))
        return false;
    const auto own = Strings::Split(application, '.');
    const auto wanted = Strings::Split(required, '.');
    const auto part = [](const std::vector<std::string_view>& parts, size_t i) {
        const std::optional<int32_t> number = i < parts.size() ? Strings::Parse<int32_t>(parts[i]) : 0;
        if (!number)
            throw std::invalid_argument(Format("'{0}' is no part of a version", parts[i]));
        return *number;
    };
    for (size_t i = 0; i < std::max(own.size(), wanted.size()); ++i)
        if (part(own, i) != part(wanted, i))
            return part(own, i) < part(wanted, i);
    return false;
}

std::optional<aVersion> PatchManager::InstalledVersion() const {
    if (std::error_code missing; std::filesystem::file_size(layout.database, missing) == 0 || missing)
        return std::nullopt;
    try {
        return GetVersion(layout.database);
    } catch (const std::exception& failure) {
        Log::Warning("The installed asset database is unreadable: {0}", failure.what());
        // A record of patching it would be taken for one of the full package.
        resumeRecord.Delete();
        std::filesystem::remove(layout.database);
        return std::nullopt;
    }
}

aVersion PatchManager::GetVersion(const std::string& path) {
    return ManifestDatabase(path).Version();
}

void PatchManager::VersionDownloadListener() {
    const aVersion latest = GetVersion(layout.downloadedDatabase);
    if (AppVersionChecker(Application::kVersion, latest.AppVersion)) {
        SetState(State::Upgrade);
        return;
    }
    RequireSafeNames(layout.downloadedDatabase, latest);

    const std::optional<aVersion> current = InstalledVersion();
    if (current)
        Note("Version : {0}.{1} => {2}.{3}", current->AppVersion, current->Version, latest.AppVersion, latest.Version);
    else
        Note("Version : {0}.{1}", latest.AppVersion, latest.Version);

    if (!current || current->Version < latest.MiniVersion) {
        DownloadFullPackage(latest);
    } else if (current->Version >= latest.Version) {
        SetState(State::Completed);
    } else {
        const double start = Time::Real();
        DownloadPatchFile(*current, latest);
        Note("Update Checking Time : {0:0.00s}", Time::Real() - start);
    }
}

FullVersion PatchManager::ResumePoint(const aVersion& latest, size_t archiveCount) const {
    const FullVersion resume = resumeRecord.GetDownloadIndex(kRecordType, latest.Version, archiveCount);
    if (resume.IsFresh())
        resumeRecord.ClearDownloadIndex(kRecordType, latest.Version);
    return resume;
}

void PatchManager::DownloadFullPackage(const aVersion& latest) {
    std::vector<aData> archives;
    if (!AssetBundleOptions::IsStreaming()) {
        ManifestDatabase downloaded(layout.downloadedDatabase);
        mExtractFileCount = downloaded.Count(Sql(kCountBundles, latest.Id, kDeleted));
        archives = downloaded.Rows<aData>(Sql(GET_PACKAGE_FILE_LIST, latest.Id));
    }
    const FullVersion resume = ResumePoint(latest, archives.size());
    if (resume.IsFresh())
        std::filesystem::remove_all(layout.library);
    keepsLibrary = false;
    QueueArchives(FileType::Package, archives, resume);
    FinishPlan(latest, State::Completed);
}

void PatchManager::DownloadPatchFile(const aVersion& current, const aVersion& latest) {
    ManifestDatabase both(layout.database);
    both.Attach(layout.downloadedDatabase, "down");
    const bool streaming = AssetBundleOptions::IsStreaming();
    std::vector<aData> archives;
    if (!streaming) {
        mExtractFileCount = both.Count(Sql(kCountChangedBundles, current.Id, current.Version, kDeleted));
        archives = both.Rows<aData>(Sql(GET_PATCH_FILE_LIST, current.Id, current.Version));
    }
    const FullVersion resume = ResumePoint(latest, archives.size());
    if (resume.IsFresh())
        UnusedFileRemove(both, current, latest);
    if (resume.IsFresh() && !streaming)
        for (const aFile& replaced : both.Rows<aFile>(Sql(kReplacedBundles, current.Id, kDeleted, current.Version)))
            if (!IsStillListed(both, latest, replaced.UUID))
                DeleteReplacedBundle(replaced.UUID);
    keepsLibrary = true;
    QueueArchives(FileType::Patch, archives, resume);
    FinishPlan(latest, State::Extract);
}

void PatchManager::UnusedFileRemove(ManifestDatabase& both, const aVersion& current, const aVersion& latest) const {
    const std::vector<aFile> unused = both.Rows<aFile>(Sql(kDeletedBundles, latest.Id, kDeleted, current.Version));
    both.ExecuteNonQuery("BEGIN TRANSACTION");
    for (const aFile& file : unused) {
        Note("delete file : {0}({1})", file.FileName, file.UUID);
        DeleteBundle(file.UUID);
        ForgetCached(both, file.UUID);
    }
    both.ExecuteNonQuery("END TRANSACTION");
}

void PatchManager::DownloadAssetsFile(const aVersion& current, const aVersion& latest) {
    ClearPlan();
    Attempt([&] {
        ManifestDatabase both(layout.database);
        both.Attach(layout.downloadedDatabase, "down");
        both.ExecuteNonQuery("BEGIN TRANSACTION");
        for (const aFile& file : both.Rows<aFile>(Sql(kChangedBundles, latest.Id, kDeleted, current.Version))) {
            const std::vector<aFile> installed = both.Rows<aFile>(Sql(GET_FILE, file.FileName));
            const aFile* old = installed.empty() ? nullptr : &installed.front();
            const bool sameBundle = old && Strings::EqualsIgnoreCase(old->UUID, file.UUID);
            if (old && !sameBundle && !IsStillListed(both, latest, old->UUID)) {
                DeleteReplacedBundle(old->UUID);
                ForgetCached(both, old->UUID);
            }
            if (sameBundle && old->State != aFileState::Delete && old->Size == file.Size && old->Crc32 == file.Crc32)
                continue;
            mDownLoadQueue.push_back({FileType::Asset, file.Id, BundleNames::Checked(file.UUID), file.PackedSize,
                                      LibraryFiles::ChecksumsOf(file.Size, file.Crc32)});
            mDownLoadSize += file.PackedSize;
        }
        both.ExecuteNonQuery("END TRANSACTION");
        mDownloadCount = mExtractCount = mExtractFileCount = static_cast<int32_t>(mDownLoadQueue.size());
        keepsLibrary = true;
        FinishPlan(latest, State::Extract);
    });
}

void PatchManager::DeleteBundle(const std::string& uuid) const {
    std::filesystem::remove(layout.library + BundleNames::InLibrary(uuid));
}

void PatchManager::DeleteReplacedBundle(const std::string& uuid) const {
    Note("delete modify uuid : {0}{1}", layout.library, BundleNames::InLibrary(uuid));
    DeleteBundle(uuid);
}

void PatchManager::QueueArchives(FileType type, const std::vector<aData>& archives, const FullVersion& resume) {
    for (const aData& archive : std::span(archives).subspan(resume.index)) {
        mDownLoadQueue.push_back({type, archive.Id, BundleNames::Checked(archive.FileName), archive.Size});
        mDownLoadSize += archive.Size;
    }
    mDownloadCount = mExtractCount = static_cast<int32_t>(archives.size());
    mDownLoadIndex = mExtractIndex = resume.index;
    mExtractFileIndex = resume.fileIndex;
}

void PatchManager::FinishPlan(const aVersion& latest, State withoutDownloads) {
    mIsUpdate = true;
    DownloadManifast(latest);
    SetState(mDownLoadQueue.empty() ? withoutDownloads : State::CheckDownSize);
}

void PatchManager::DownloadManifast(const aVersion& latest) {
    const auto wanted = LibraryFiles::ChecksumsOf(latest.Size, latest.Crc32);
    if (const auto present = LibraryFiles::Measure(layout.library + BundleNames::Checked(latest.Name));
        present.crc != 0 && present == wanted)
        return;
    mDownLoadQueue.push_back({FileType::Manifast, latest.Id, latest.Name, latest.Size, wanted});
    ++mDownloadCount;
    ++mExtractCount;
    mExtractFileCount = WrappingAdd(mExtractFileCount, 1);
}
