/*
 * Looks up asset paths in the installed database, keeps the entries and bundles made for them, and
 * downloads bundles that are missing or out of date. A lookup gives a row whose Result says
 * whether the local file is current; the row then goes into a file entry, which holds a handle on
 * a shared bundle entry. File entries sit in a queue ordered by last use, from which idle ones are
 * evicted into a pool. Their release closes bundles that have no handle left.
 */
#include "patch/cache/ResourceManager.h"

#include "core/Timer.h"
#include "engine/os/Application.h"
#include "patch/manifest/AssetBundleOptions.h"
#include "patch/manifest/BundleDownload.h"

namespace {

// The idle limits are in milliseconds, like the ticks that they are compared with.
constexpr uint32_t THIRTY_SECONDS = 30'000;
constexpr uint32_t THREE_MINUTE = 180'000;
constexpr uint32_t SIX_MINUTE = 360'000;
constexpr size_t MIN_CACHE_COUNT = 128;
constexpr size_t MAX_CACHE_COUNT = 16'384;
constexpr int64_t kFramesBetweenEvictions = 10;
/// A handler that always asks for another try must not hold the main thread for ever.
constexpr int kMostBlockingTries = 5;

// Used without streaming, where every listed file counts as current, so Result is fixed at 1.
constexpr std::string_view LOAD_FILE_INFO = "SELECT 1 as Result, * FROM `aSource` WHERE `FileName` = '{0}'";
constexpr std::string_view LOAD_FILE_INFO_UUID = "SELECT 1 as Result, * FROM `aSource` WHERE `UUID` = '{0}'";
// Result is 1 only if version, checksum and size all equal the recorded ones. Without an `aCache`
// row the join gives NULL, which ifnull turns into 0: for version 3 the test is 3 == 0, so Result
// is 0 and the file is due for download.
constexpr std::string_view LOAD_CACHE_FILE_INFO = "SELECT  `aSource`.`Version` == ifnull(`aCache`.`Version`, 0) and\r\n"
                                                  " `aSource`.`Crc32` == ifnull(`aCache`.`Crc32`, 0) and "
                                                  "`aSource`.`Size` == ifnull(`aCache`.`Size`, 0) as Result, \r\n"
                                                  " `aSource`.* FROM `aSource` LEFT JOIN `aCache` ON `aSource`.`UUID` "
                                                  "= `aCache`.`UUID` WHERE `aSource`.`FileName` = '{0}'";
constexpr std::string_view LOAD_CACHE_FILE_INFO_UUID =
    "SELECT  `aSource`.`Version` == ifnull(`aCache`.`Version`, 0) and\r\n"
    " `aSource`.`Crc32` == ifnull(`aCache`.`Crc32`, 0) and `aSource`.`Size` == ifnull(`aCache`.`Size`, 0) as "
    "Result,\r\n"
    " `aSource`.* FROM `aSource` LEFT JOIN `aCache` ON `aSource`.`UUID` = `aCache`.`UUID` WHERE `aSource`.`UUID` = "
    "'{0}'";
// Copies the manifest's values into `aCache` after a download, so that the next streamed lookup
// finds them equal.
constexpr std::string_view STORE_CACHE_FILE_INFO =
    "INSERT OR REPLACE INTO `aCache` ('Version', 'UUID', 'Size', 'Crc32')\r\n"
    " SELECT `Version`, `UUID`, `Size`, `Crc32` FROM `aSource` WHERE `FileName` = '{0}'";

} // namespace

void ResourceManager::Initializations() {
    OpenDatabase();
    ReadManifest();
    Application::lowMemory += Bind(this, &ResourceManager::LowMemoryProcess);
}

void ResourceManager::OpenDatabase() {
    // Opening would create an empty database, in which every lookup fails.
    if (std::error_code missing; std::filesystem::file_size(layout.database, missing) == 0 || missing)
        return;
    try {
        mDb.Open(layout.database);
        // A trial lookup whose row is dropped. If the tables can't be queried it throws here, and
        // the database is closed, so that later lookups find nothing instead of throwing.
        FindFile("");
    } catch (const SqliteException& failure) {
        Log::Error(failure.what());
        mDb.Close();
    }
}

void ResourceManager::ReadManifest() {
    const Shared<Bundle> bundle = Bundle::Open(layout.library + EnumName(kMainPlatform));
    if (!bundle)
        return;
    mManifast = bundle->Load(BundleManifest::kAssetName, BundleManifest::kKind).As<BundleManifest>();
    if (AssetBundleOptions::enableLog())
        mManifast ? Log::Info("load success of the Manifast.") : Log::Error("load fail of the Manifast.");
}

// Tasks stop first, as they work on the containers cleared below. mFileCache holds iterators into
// mPriorityQueue and so goes before it. Bundles are closed last, with their loaded objects.
void ResourceManager::Destroy() {
    StopAllTasks();
    mAsyncQueue.clear();
    mFileCache.clear();
    mPriorityQueue.clear();
    for (const auto& [uuid, entry] : mAssetCache)
        entry->Unload(true);
    mAssetCache.clear();
    mDb.Close();
    mManifast = nullptr;
    Application::lowMemory -= Bind(this, &ResourceManager::LowMemoryProcess);
}

void ResourceManager::Setup(std::string_view url, std::vector<std::string> ignoreFiles,
                            std::vector<int16_t> ignoreGroups) {
    // The trailing slash is taken off first so that it isn't doubled: "host/" and "host" both give
    // "host/Library/", followed by the platform.
    mAssetServerUrl = Format("{0}/Library/{1}/", BundleNames::WithoutTrailingSlash(url), kMainPlatform);
    if (AssetBundleOptions::enableLog())
        Log::Info("Assert Server URL : {0}", mAssetServerUrl);
    mIgnoreFiles = std::move(ignoreFiles);
    mIgnoreGroups = std::move(ignoreGroups);
}

Shared<aCache> ResourceManager::Query(std::string_view text, std::string_view value) {
    // SQLite would end the statement at a NUL, and no row has one in its name.
    if (!mDb.IsConnectionOpen() || value.find('\0') != std::string_view::npos)
        return nullptr;
    return mDb.ExecuteQueryObject<aCache>(Sql(text, value));
}

Shared<aCache> ResourceManager::FindFile(std::string_view path) {
    // The path is put in lower case here, so callers may pass any case; a UUID is looked up
    // exactly as given.
    return Query(AssetBundleOptions::IsStreaming() ? LOAD_CACHE_FILE_INFO : LOAD_FILE_INFO, Strings::ToLower(path));
}

Shared<aCache> ResourceManager::FindFileByUuid(std::string_view uuid) {
    return Query(AssetBundleOptions::IsStreaming() ? LOAD_CACHE_FILE_INFO_UUID : LOAD_FILE_INFO_UUID, uuid);
}

std::string ResourceManager::BundleNameOf(const aFile& file) {
    return BundleNames::IsSafe(file.UUID) ? BundleNames::InLibrary(file.UUID) : "";
}

std::string ResourceManager::BundlePath(const aFile& file) const {
    const std::string name = BundleNameOf(file);
    return name.empty() ? name : layout.library + name;
}

std::string ResourceManager::GetAssetPath(std::string_view path) {
    // A cached entry answers without a query or a download. Otherwise a row that is not current is
    // fetched first, which blocks.
    if (const Shared<CacheFileEntry> entry = GetFileEntry(Strings::ToLower(path)))
        return BundlePath(*entry->file);
    const Shared<aCache> file = FindFile(path);
    if (file && !file->Result)
        RequestAssetServer(file);
    return file ? BundlePath(*file) : "";
}

bool ResourceManager::Exists(std::string_view path) {
    // Tells whether the path is listed, not whether its bundle is on disk.
    return GetFileEntry(Strings::ToLower(path)) || FindFile(path);
}

std::optional<std::vector<aFile>> ResourceManager::GetGroupInAssets(int16_t Id) {
    if (!mDb.IsConnectionOpen())
        return std::nullopt;
    return mDb.ExecuteQueryList<aFile>(Sql("SELECT * FROM `aSource` WHERE `GroupId` = {0}", Id));
}

Shared<CacheFileEntry> ResourceManager::GetFileEntry(std::string_view path) const {
    const auto found = mFileCache.find(path);
    return found == mFileCache.end() ? nullptr : found->second->second;
}

Shared<CacheFileEntry> ResourceManager::MakeEntry(const Shared<aCache>& file) {
    Shared<CacheFileEntry> entry = mFileEntryPools.GetObject();
    entry->file = file;
    // START keeps the entry from being evicted until its loading ends in LOADED or FAILED.
    entry->state = STATE::START;
    entry->ticks = Timer::TickCount();
    return entry;
}

/// Gives the entry that is there already, should the walk of the dependencies have come round to the file itself.
Shared<CacheFileEntry> ResourceManager::AddEntry(const Shared<aCache>& file, Dependencies dependencies) {
    if (Shared<CacheFileEntry> known = GetFileEntry(file->FileName))
        return known;
    Shared<CacheFileEntry> entry = MakeEntry(file);
    entry->dependencies = std::move(dependencies);
    // The queue's key and the entry's ticks must be equal, and mFileCache must point at this very
    // queue node. Touch and Evict rely on both.
    mFileCache[file->FileName] = mPriorityQueue.emplace(entry->ticks, entry);
    return entry;
}

void ResourceManager::Touch(const CacheFileEntry& entry) {
    // The entry must be in the cache, or `at` throws. A multimap key can't be changed in place, so
    // the node is taken out, given the new time and put back, and the stored iterator is renewed.
    UseOrder::iterator& position = mFileCache.at(entry.file->FileName);
    auto node = mPriorityQueue.extract(position);
    node.key() = node.mapped()->ticks = Timer::TickCount();
    position = mPriorityQueue.insert(std::move(node));
}

bool ResourceManager::IsUnloadBundle(const CacheFileEntry& entry) const {
    return entry.GetRefcount() != 0 || entry.IsAlive() ||
           (entry.state != STATE::LOADED && entry.state != STATE::FAILED) || IsIgnoreUnload(*entry.file);
}

bool ResourceManager::IsIgnoreUnload(const aFile& file) const {
    // Compares endings without regard to case: "Common.ab" covers "ui/common.ab", and also
    // "ui/uncommon.ab".
    const auto endsTheName = [&](const std::string& ending) {
        return Strings::ToLower(file.FileName).ends_with(Strings::ToLower(ending));
    };
    return std::ranges::count(mIgnoreGroups, file.GroupId) > 0 || std::ranges::any_of(mIgnoreFiles, endsTheName);
}

// Looks at one entry in every tenth frame, the least recently used, which spreads the cost of
// closing bundles. A lone entry is left alone.
void ResourceManager::OnLateUpdate() {
    const size_t count = mPriorityQueue.size();
    if (count < 2 || Time::FrameCount() % kFramesBetweenEvictions != 0)
        return;
    const Shared<CacheFileEntry> oldest = mPriorityQueue.begin()->second;
    // Scenes may idle for the shortest time. For others, the limit falls as the cache grows: after
    // 200 seconds unused, an asset goes if there are 200 entries (limit 180 seconds) but stays if
    // there are 100 (limit 360 seconds).
    const uint32_t limit = oldest->file->BuildType == aBuildType::Scenes ? THIRTY_SECONDS
                           : count > MIN_CACHE_COUNT                     ? THREE_MINUTE
                                                                         : SIX_MINUTE;
    // An entry that must stay moves to the back, or it would remain at the front and hide the idle
    // ones behind it. Above MAX_CACHE_COUNT, an idle entry goes whatever its age.
    if (IsUnloadBundle(*oldest))
        Touch(*oldest);
    else if (count > MAX_CACHE_COUNT || Timer::Elapsed(oldest->ticks) >= limit)
        Evict(oldest);
}

void ResourceManager::Evict(Shared<CacheFileEntry> entry) {
    // The name is read before the entry is pooled, since Release clears `file`. Taking the entry
    // by value keeps it alive once the queue has let go of it.
    mPriorityQueue.erase(mFileCache.extract(entry->file->FileName).mapped());
    mFileEntryPools.PutObject(std::move(entry));
}

void ResourceManager::LowMemoryProcess() {
    // Collected first, because Evict erases from the queue that the loop walks. Dependencies that
    // are freed by these evictions are not in the list and wait for a later pass.
    std::vector<Shared<CacheFileEntry>> idle;
    for (const auto& [ticks, entry] : mPriorityQueue)
        if (!IsUnloadBundle(*entry))
            idle.push_back(entry);
    for (const Shared<CacheFileEntry>& entry : idle)
        Evict(entry);
}

CacheRef<CacheAssetEntry> ResourceManager::FindOrCreateAsset(const std::string& uuid) {
    // A reference to the map's slot, so that a pooled object put into it is cached at once. The
    // handle returned counts as a use.
    Shared<CacheAssetEntry>& entry = mAssetCache[uuid];
    if (!entry)
        entry = mAssetEntryPools.GetObject();
    return entry;
}

void ResourceManager::RemoveAsset(const std::string& uuid) {
    // An unknown UUID gives an empty node and nothing happens. Otherwise the entry's Release
    // closes its bundle but leaves loaded objects alone.
    if (auto node = mAssetCache.extract(uuid))
        mAssetEntryPools.PutObject(std::move(node.mapped()));
}

bool ResourceManager::Store(aCache& file, const BundleDownload& download) {
    file.Result = download.Install();
    // The file is sound even when it can't be recorded; it is then fetched again in a later run.
    if (file.Result)
        Guarded([&] { mDb.ExecuteNonQuery(Sql(STORE_CACHE_FILE_INFO, file.FileName)); });
    return file.Result;
}

void ResourceManager::ReportFailedDownload(const aCache& file, const BundleDownload& download,
                                           const Callback<bool>& result) const {
    const HttpRequest& request = download.Request();
    // Without a handler, or if calling it fails, the answer is no, so that neither kind of
    // download waits for a reply that can't come. A handler may also keep `result` and answer
    // later.
    if (!onErrorOfAssertDownload || !Guarded([&] {
            onErrorOfAssertDownload(request.Status(), request.Address(), file.FileName, download.ReceivedBytes(),
                                    result);
        }))
        result(false);
}

void ResourceManager::RequestAssetServer(const Shared<aCache>& file) {
    // Shared with the handler's callback, which can outlive this call. `late` tells it whether the
    // loop below still reads `again`.
    struct Answer {
        bool again = false;
        bool late = false;
    };
    for (int tries = 0; tries < kMostBlockingTries && BundleNames::IsSafe(file->UUID); ++tries) {
        const BundleDownload download(*file, mAssetServerUrl, layout.library);
        download.Request().Wait();
        if (Store(*file, download))
            return;
        const auto answer = MakeShared<Answer>();
        ReportFailedDownload(*file, download, [answer, file, self = Ref(this)](bool again) {
            // An answer given during the report is picked up by the loop. One that comes after the
            // loop has ended must start a new download itself, provided that the manager still
            // exists.
            answer->again = again;
            if (again && answer->late && self)
                self->RequestAssetServer(file);
        });
        answer->late = true;
        if (!answer->again)
            return;
    }
}

// Has no limit on tries, since it gives way to other work between them. The row's Result tells the
// caller how it ended.
Task ResourceManager::RequestAsyncAssetServer(Shared<aCache> file) {
    while (BundleNames::IsSafe(file->UUID)) {
        const BundleDownload download(*file, mAssetServerUrl, layout.library);
        co_await download;
        if (Store(*file, download))
            co_return;
        // Empty until the handler answers. It is shared so that the callback may still write to it
        // after this task has ended. The task waits as long as it takes, so a handler must answer
        // in the end.
        const auto again = MakeShared<std::optional<bool>>();
        ReportFailedDownload(*file, download, [again](bool answer) { *again = answer; });
        while (!again->has_value())
            co_await NextFrame{};
        if (!again->value())
            co_return;
        // Leaves a second between tries, so that a handler that agrees at once doesn't cause a
        // rush of requests.
        co_await RealSeconds{1};
    }
}
