/*
 * Loads the registered tables in stages. The task ReadTables() takes each text from the archive or
 * the built-in copy and hands it to the worker, where ThreadWorker() converts it and posts a step
 * that installs the result during Update(). FinishLoad() comes through the same queue and opens
 * the manager. A table gets either all its rows or, where a usable row index came along, hooks
 * that parse rows on demand. Registration has to precede the worker, which reads both maps without
 * a lock.
 */
#include "tables/JSONManager.h"

#include "core/StartPhases.h"
#include "core/assets/AssetBundleCommon.h"
#include "engine/base/events/PendingWork.h"
#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"
#include "engine/resources/Resources.h"
#include "tables/archive/TableArchive.h"
#include "tables/archive/TableIndexData.h"
#include "tables/archive/TableWorker.h"

namespace {

std::string BuiltInPath(const std::string& name) {
    return "table.json/" + name + ".json";
}

bool HasText(const TableLoaderEntity& entity) {
    constexpr std::string_view kOnlyByteOrderMark = "\xEF\xBB\xBF";
    return !entity.buffer.empty() && entity.buffer != kOnlyByteOrderMark;
}

} // namespace

JSONManager::JSONManager() = default;

JSONManager::~JSONManager() {
    AbandonLoad();
}

std::string JSONManager::ArchiveFolder() {
    return AssetBundleCommon::CreateDirectory(Paths::Persistent(), "Resources");
}

void JSONManager::ThreadOpen(Ref<Component> go, std::string fileName, Callback<float> status, Callback<> finish) {
    mFileName = std::move(fileName);
    if (mIsOpen || mLoadingThread)
        return;
    AddTables();
    mStatus = std::move(status);
    mFinish = std::move(finish);
    convertedCount = 0;
    mLoadingThread =
        std::make_unique<TableWorker>([this](TableLoaderEntity entity) { ThreadWorker(std::move(entity)); },
                                      [this] { Post([this] { FinishLoad(); }); });
    reader = go->StartTask(ReadTables());
}

void JSONManager::Close() {
    // Has to come before the resets below. A load that is given up counts too, as it may have
    // filled some tables already.
    loadedBefore |= mIsOpen || mLoadingThread;
    AbandonLoad();
    mIsOpen = false;
    ITableManager::Close();
}

std::optional<std::string> JSONManager::ReadBuiltInText(const std::string& name) {
    return Resources::ReadFile(BuiltInPath(name));
}

TableLoaderEntity JSONManager::ReadBuiltIn(const std::string& name) {
    // The archive already open still serves the remaining tables; the next ReadTables() sees the
    // flag and starts from an empty archive text.
    bResourceLoad = true;
    std::optional<std::string> text = ReadBuiltInText(name);
    if (!text)
        Log::Error("{0} table loaded failure!", name);
    return {.key = name,
            .buffer = std::move(text).value_or(""),
            .bufferIndexes = Resources::ReadFile(BuiltInPath(name) + ".bytes")};
}

Task JSONManager::ReadTables() {
    // A load is given up when its host goes, such as at the end of the game: the worker must not go on into the end
    // of the process, where it would read what is being freed.
    struct Abandon {
        ~Abandon() { manager.mLoadingThread.reset(); }
        JSONManager& manager;
    } const abandon{*this};
    {
        const std::string path = ArchiveFolder() + "/" + mFileName;
        TableArchive archive(bResourceLoad ? "" : Files::Read(path).value_or(""));
        for (const std::string& name : TableNames()) {
            TableLoaderEntity entity = archive.ReadTable(name);
            // The fallback is decided table by table. If the built-in copy has no text either, the
            // table is skipped and keeps the rows it has.
            if (!HasText(entity))
                entity = ReadBuiltIn(name);
            if (HasText(entity))
                mLoadingThread->Add(std::move(entity));
            co_await NextFrame();
        }
    }
    co_await NextFrame();
    StartPhases::Reached("tables read");
    mLoadingThread->Finish();

    const PendingWork waitingForWorker;
    co_await Until{[this] { return mIsOpen; }};
}

void JSONManager::ThreadWorker(TableLoaderEntity entity) {
    const auto converter = mConveterList.find(entity.key);
    if (converter == mConveterList.end()) {
        Log::Error("ThreadWorker: {0}", entity.key);
        return;
    }
    Post(converter->second(std::move(entity)));
    // The count goes up inside the callback, on the thread of Update(), so it needs no lock. If
    // one of four tables had no text, this reports 0.25, 0.5 and 0.75, and FinishLoad() reports
    // the 1.
    Post([this] { mStatus(static_cast<float>(++convertedCount) / static_cast<float>(TableCount())); });
}

void JSONManager::FinishLoad() {
    mLoadingThread.reset();
    reader.Stop();
    mIsOpen = true;
    // Both callbacks leave their members before they run, so a load started by one of them can
    // store its own without losing them.
    const Callback<> finish = std::exchange(mFinish, nullptr);
    std::exchange(mStatus, nullptr)(1);
    finish();
}

void JSONManager::AbandonLoad() {
    // The worker has to be gone before the queue is emptied, or it could still post a step
    // afterwards.
    reader.Stop();
    mLoadingThread.reset();
    DropCallbacks();
}

template <class Key>
auto JSONManager::Parse(const KeyedTable<Key>& table, const RowFormat& format, std::string_view text) -> Parsed<Key> {
    auto rows = table.NewTree();
    try {
        for (RowPointer& row : format.readAll(text)) {
            // The end() hint makes rows in ascending key order cheap to insert; others still land
            // in their place.
            if (std::optional<Key> key = GetObjectFirstField<Key>(format.type(), row.get()))
                rows.try_emplace(rows.end(), std::move(*key), typename KeyedTable<Key>::Node{std::move(row)});
            else
                Log::Error("{0} has a row without a usable key", table.TableName());
        }
    } catch (const JsonError& error) {
        Log::Error("{0} is not a valid table: {1}", table.TableName(), error.what());
        return std::nullopt;
    }
    return rows;
}

template <class Key>
void JSONManager::Fill(KeyedTable<Key>& table, Parsed<Key> rows) {
    table.Replace(std::move(rows).value_or(table.NewTree()));
    table.SetQueryFunction(nullptr);
    table.SetLoadFunction(nullptr);
}

template <class Key>
bool JSONManager::CompleteFromIndex(KeyedTable<Key>& table, const RowFormat& format, const TableIndexData& index) {
    Parsed<Key> rows = Parse(table, format, index.GetBuffer());
    // If the text as a whole is broken, its sound rows can still be looked up one by one.
    if (rows)
        table.SetQueryFunction(nullptr);
    // `index` is reached through a capture of the load function cleared here, so nothing below
    // this line may read it.
    table.SetLoadFunction(nullptr);
    table.Complete(std::move(rows).value_or(table.NewTree()));
    return true;
}

template <class Key>
void JSONManager::AddConverter(KeyedTable<Key>& table, const RowFormat& format) {
    Register(table, format);
    // `format` is captured by value because AddTable() passes a temporary; the table is captured
    // by reference and must outlive the converter. Registering again after Close() keeps the
    // earlier converter.
    mConveterList.try_emplace(table.TableName(), [this, &table, format](TableLoaderEntity entity) {
        return Convert(table, format, std::move(entity));
    });
}

void JSONManager::SetIndexTable(const TableBase& table) {
    dicTableIndexData.try_emplace(table.TableName());
}

template <class Key>
std::function<void()> JSONManager::Convert(KeyedTable<Key>& table, const RowFormat& format, TableLoaderEntity entity) {
    const bool mayBeLazy = dicTableIndexData.contains(entity.key);
    if constexpr (std::integral<Key>) {
        const auto index = std::make_shared<TableIndexData>();
        if (mayBeLazy && entity.bufferIndexes && index->SetIndexes(entity))
            return [this, &table, format, index] { UseIndex(table, format, index); };
    }
    // The capture parses at once, on the worker, while the body runs later in Update(). It moves
    // the rows out, so it can run only once.
    return [this, &table, mayBeLazy, rows = Parse(table, format, entity.buffer)]() mutable {
        // Only the value of an existing entry changes, as the worker may be searching the map at
        // this moment.
        if (mayBeLazy)
            dicTableIndexData.at(table.TableName()) = nullptr;
        Fill(table, std::move(rows));
    };
}

template <class Key>
void JSONManager::UseIndex(KeyedTable<Key>& table, const RowFormat& format,
                           std::shared_ptr<const TableIndexData> index) {
    const auto previous = std::exchange(dicTableIndexData.at(table.TableName()), index);
    // A reload of the same text keeps the rows, and so their identity. After a whole parse
    // `previous` is null, and the table is cleared.
    if (loadedBefore && !(previous && previous->HasSameText(*index)))
        table.Clear();

    table.SetQueryFunction([index, format](const std::string&, Key key) { return index->GetObject(key, format); });
    table.SetLoadFunction([&table, index, format](const std::string&, int32_t count) {
        // With 300 rows in the index and 40 held, the whole text is parsed; with 300 held, that is
        // skipped.
        return count != index->GetIndexCount() && CompleteFromIndex(table, format, *index);
    });
}

#define INSTANTIATE_FOR_KEY(Key) \
    template auto JSONManager::Parse(const KeyedTable<Key>&, const RowFormat&, std::string_view) -> Parsed<Key>; \
    template void JSONManager::Fill(KeyedTable<Key>&, Parsed<Key>); \
    template void JSONManager::AddConverter(KeyedTable<Key>&, const RowFormat&)

INSTANTIATE_FOR_KEY(uint32_t);
INSTANTIATE_FOR_KEY(int64_t);
INSTANTIATE_FOR_KEY(std::string);
