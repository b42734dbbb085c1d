/*
 * Extracts finished downloads on the worker thread and installs the new database on the main
 * thread. The worker takes one entry at a time from mExtractQueue, moves its files into the
 * library and counts them, while the main thread goes on downloading. Install() runs after the
 * worker has been joined, prepares the downloaded database and puts it in the place of the
 * installed one. Files are completed in the temp folder before they are moved, so that an
 * interrupted run leaves no half-written file in the library.
 */
#include "core/assets/ArchiveReader.h"
#include "patch/install/PatchManager.h"
#include "patch/manifest/AssetBundleOptions.h"
#include "patch/manifest/ManifestDatabase.h"

namespace {

namespace fs = std::filesystem;

// Copies five columns of one bundle's row from the attached database `down`. If `main` has no row
// with that UUID, nothing changes.
constexpr std::string_view UPDATE_FILE =
    "UPDATE `main`.`aSource` \r\n"
    " SET `Version` = (SELECT `Version` FROM `down`.`aSource` WHERE `UUID` = '{0}' LIMIT 1),\r\n"
    " `PackedSize` = (SELECT `PackedSize` FROM `down`.`aSource` WHERE `UUID` = '{0}' LIMIT 1),\r\n"
    " `Size` = (SELECT `Size` FROM `down`.`aSource` WHERE `UUID` = '{0}' LIMIT 1),\r\n"
    " `Crc32` = (SELECT `Crc32` FROM `down`.`aSource` WHERE `UUID` = '{0}' LIMIT 1),\r\n"
    " `State` = (SELECT `State` FROM `down`.`aSource` WHERE `UUID` = '{0}' LIMIT 1) WHERE `UUID` = '{0}'";

} // namespace

// The lock is held only to wait and to take an entry, so Accept() can add more during an
// extraction. A stop request ends the wait when the queue is empty; if entries are left, the next
// one is still taken.
void PatchManager::AssetDeompress(const std::stop_token& stop) {
    for (std::unique_lock lock(extractMutex);
         extractWanted.wait(lock, stop, [this] { return !mExtractQueue.empty(); });) {
        const auto [entry, work] = std::move(mExtractQueue.front());
        mExtractQueue.pop_front();
        lock.unlock();
        // An exception that left the thread's function would end the program. It becomes a flag
        // that OnUpdate() turns into the state Failed.
        try {
            if (!Process(entry, stop))
                return;
        } catch (const std::exception& failure) {
            Log::Error(failure.what());
            extractFailed = true;
            return;
        }
        // Counted only once the files are in place, since Extract_Proc() takes the full count as
        // the sign to install.
        ++mExtractIndex;
        lock.lock();
    }
}

/// Gives false when it was stopped before the end.
bool PatchManager::Process(const FileEntry& entry, const std::stop_token& stop) {
    const std::string draft = DraftOf(entry);
    if (entry.type == FileType::Patch || entry.type == FileType::Package) {
        Note("extract : {0}", draft);
        if (!ExtractPackageFile(draft, stop))
            return false;
        // Stored after the whole archive, so one that was stopped halfway is extracted again by a
        // later run. The index is counted up only after this returns, hence the + 1: with
        // mExtractIndex at 2, 3 is stored.
        resumeRecord.SetDownloadIndex(mExtractIndex + 1, mExtractFileIndex);
        return true;
    }
    const bool isBundle = entry.type == FileType::Asset;
    const std::string path = layout.library + (isBundle ? BundleNames::InLibrary(entry.fileName) : entry.fileName);
    Note("copy : {0}", path);
    // The file goes first and its row second, so the installed database doesn't name a version
    // that the library lacks.
    LibraryFiles::MoveIntoPlace(draft, path);
    if (isBundle)
        UpdateFile(entry.fileName);
    ++mExtractFileIndex;
    return true;
}

bool PatchManager::ExtractPackageFile(const std::string& path, const std::stop_token& stop) {
    // No download can have this name.
    const std::string draft = layout.temp + "..entry";
    ArchiveReader archive(path, ArchiveReader::Format::Tar);
    while (const std::optional<std::string> name = archive.NextFile()) {
        // A stop takes effect between two files, not within one. The archive then stays and is not
        // recorded as done.
        if (stop.stop_requested())
            return false;
        const std::string place = layout.library + BundleNames::InLibrary(*name);
        archive.ExtractTo(draft);
        LibraryFiles::MoveIntoPlace(draft, place);
        ++mExtractFileIndex;
    }
    fs::remove(path);
    return true;
}

// Keeps the installed database in step with the library bundle by bundle, so that it still
// describes the replaced bundles if the run ends before Install().
void PatchManager::UpdateFile(const std::string& uuid) const {
    ManifestDatabase installed(layout.database);
    installed.Attach(layout.downloadedDatabase, "down");
    installed.ExecuteNonQuery(Sql(UPDATE_FILE, uuid));
}

// The downloaded database is finished where it lies, so the installed one stays good until the rename.
void PatchManager::Install() {
    if (mIsUpdate) {
        const double start = Time::Real();
        OptimationDataBase(layout.downloadedDatabase);
        Note("DataBase Optimation Time : {0:0.00s}", Time::Real() - start);
        LibraryFiles::MoveIntoPlace(layout.downloadedDatabase, layout.database);
        SqliteDatabase::ClearTypeObject();
        mIsUpdate = false;
    }
    // Comes last: if a step above throws, the record stays for the next run.
    resumeRecord.Delete();
}

void PatchManager::OptimationDataBase(const std::string& path) const {
    ManifestDatabase database(path);
    const aVersion version = database.Version();
    const bool streaming = AssetBundleOptions::IsStreaming();
    const bool carriesCache = streaming && keepsLibrary;
    if (carriesCache)
        database.Attach(layout.database, "prev");

    database.ExecuteNonQuery("BEGIN TRANSACTION");
    // Only this device knows what it has cached.
    database.ExecuteNonQuery("DROP TABLE IF EXISTS `main`.`aCache`");
    if (streaming)
        database.ExecuteNonQuery("CREATE TABLE IF NOT EXISTS `main`.`aCache` ('UUID' TEXT PRIMARY KEY, 'Version' "
                                 "INTEGER, 'Size' INTEGER, 'Crc32' INTEGER)");
    // The previous database may have been installed without streaming and then has no such table,
    // in which case the new one stays empty.
    if (carriesCache &&
        database.ExecuteQuery("SELECT * FROM `prev`.`sqlite_master` WHERE type = 'table' AND name = 'aCache'").Count() >
            0)
        database.ExecuteNonQuery("INSERT INTO `main`.`aCache` ( 'UUID', 'Version', 'Size', 'Crc32') SELECT  `UUID`, "
                                 "`Version`, `Size`, `Crc32` FROM 'prev'.'aCache'");
    for (const char* table : {"aPatch", "aPackage", "aGUID"})
        database.ExecuteNonQuery(Sql("DROP TABLE IF EXISTS `main`.`{0}`", table));
    // Keeps only the rows of the database's own version that are not marked as deleted. The
    // indexes are built afterwards, over the rows that remain.
    database.ExecuteNonQuery(Sql("DELETE FROM `main`.`aSource` WHERE `VersionId` <> {0} OR `State` = {1}", version.Id,
                                 ToInt(aFileState::Delete)));
    for (const char* column : {"FileName", "UUID"})
        database.ExecuteNonQuery(Sql("CREATE INDEX IF NOT EXISTS `main`.`aSource_{0}` ON `aSource` (`{0}`)", column));
    database.ExecuteNonQuery("END TRANSACTION");

    try {
        // SQLite refuses VACUUM inside a transaction, so it follows the END. It only compacts the
        // file, and the database is complete without it, so a failure is logged and the
        // installation goes on.
        database.ExecuteNonQuery("VACUUM `main`");
    } catch (const SqliteException& failure) {
        Log::Error(failure.what());
    }
}
