#pragma once

#include "tables/ITableManager.h"
#include "tables/TableCache.h"

class TableIndexData;
class TableWorker;
struct TableLoaderEntity;

/// Loads tables from a zip archive of JSON files, and from the built-in copies where the archive fails.
///
/// A task reads one table a frame. A worker thread reads its row index, or parses it whole if it has no usable one.
/// The worker never touches a table: what it has made is put in place by Update(), so tables can be read at any time.
class JSONManager : public ITableManager {
public:
    /// Set once a table had to be taken from the built-in copies. The archive is then not opened again in this run.
    static inline bool bResourceLoad = false;

    /// Where archives are kept. Asking makes the folder.
    static std::string ArchiveFolder();

    /// Registers a table that is parsed whole while it loads.
    template <class Key, class Row>
    void AddTable(TableCache<Key, Row>& table) {
        AddConverter(table, RowFormat::Of<Row>());
    }

    /// Registers a table whose rows are parsed as they are asked for.
    template <std::integral Key, class Row>
    void AddTableIndex(TableCache<Key, Row>& table) {
        AddTable(table);
        SetIndexTable(table);
    }

    /// Replaces the rows by those of a JSON array. Of two rows with one key, the first counts.
    template <class Key, class Row>
    static void SetTable(TableCache<Key, Row>& table, std::string_view text) {
        Fill(table, Parse(table, RowFormat::Of<Row>(), text));
    }

    /// Fills a table from its built-in copy, if there is one.
    template <class Key, class Row>
    static void TempLoad(TableCache<Key, Row>& table) {
        if (const std::optional<std::string> text = ReadBuiltInText(table.TableName()))
            SetTable(table, *text);
    }

    /// Does nothing while a load runs or the tables are open.
    void ThreadOpen(Ref<Component> go, std::string fileName, Callback<float> status, Callback<> finish) override;
    /// Also abandons a load that still runs.
    void Close() override;
    bool IsOpen() const override { return mIsOpen; }

protected:
    JSONManager();
    ~JSONManager() override;

private:
    /// Nothing stands for a text that is not valid.
    template <class Key>
    using Parsed = std::optional<typename KeyedTable<Key>::Tree>;
    /// Runs on the worker, and gives the step that puts its result in place.
    using Converter = std::function<std::function<void()>(TableLoaderEntity)>;

    static std::optional<std::string> ReadBuiltInText(const std::string& name);
    static TableLoaderEntity ReadBuiltIn(const std::string& name);

    template <class Key>
    static Parsed<Key> Parse(const KeyedTable<Key>& table, const RowFormat& format, std::string_view text);
    template <class Key>
    static void Fill(KeyedTable<Key>& table, Parsed<Key> rows);
    template <class Key>
    static bool CompleteFromIndex(KeyedTable<Key>& table, const RowFormat& format, const TableIndexData& index);

    template <class Key>
    void AddConverter(KeyedTable<Key>& table, const RowFormat& format);
    void SetIndexTable(const TableBase& table);
    template <class Key>
    std::function<void()> Convert(KeyedTable<Key>& table, const RowFormat& format, TableLoaderEntity entity);
    template <class Key>
    void UseIndex(KeyedTable<Key>& table, const RowFormat& format, std::shared_ptr<const TableIndexData> index);

    Task ReadTables();
    void ThreadWorker(TableLoaderEntity entity);
    void FinishLoad();
    void AbandonLoad();

    bool mIsOpen = false;
    /// Whether the tables may hold rows of an earlier archive.
    bool loadedBefore = false;
    std::string mFileName;
    Callback<float> mStatus;
    Callback<> mFinish;
    int32_t convertedCount = 0;
    TaskHandle reader;

    // The worker reads these two, so neither gains or loses an entry during a load.
    std::map<std::string, Converter> mConveterList;
    /// Has an entry for each table that may be lazy; null while the table has no index.
    std::map<std::string, std::shared_ptr<const TableIndexData>> dicTableIndexData;

    std::unique_ptr<TableWorker> mLoadingThread;
};
