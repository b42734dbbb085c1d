#pragma once

#include "tables/RowFormat.h"

/// The registry of tables, and the queue through which a loader's worker reaches the main thread.
class ITableManager {
public:
    using RowConverter = RowPointer (*)(std::string_view json);
    using RowCopier = Callback<const void* /*from*/, void* /*to*/>;

    virtual ~ITableManager();

    /// Makes the process's manager, unless there is one, and opens it on `path`.
    static void Startup(const Delegate<ITableManager*()>& factory, const std::string& path);
    /// Destroys the process's manager with all of its tables.
    static void Shutdown();
    static bool HasOpenInstance();

    /// Runs what the worker has queued, oldest first.
    void Update();

    /// Registers every table. The order is the order of loading.
    virtual void AddTables();
    /// Loads the archive `fileName` in the background. `go` hosts the reading; the callbacks come from Update().
    virtual void ThreadOpen(Ref<Component> go, std::string fileName, Callback<float> status, Callback<> finish);
    /// Forgets the registrations. The tables keep their rows.
    virtual void Close();
    virtual bool IsOpen() const { return false; }

    // For a store that answers queries by itself. The archive is none, so these throw std::logic_error.
    virtual void Open(const std::string& path, std::span<const std::string> tables);
    virtual void LoadTables(std::span<const std::string> tables);
    virtual std::vector<RowPointer> Query(std::string_view where, const TableBase& table);
    virtual std::vector<RowPointer> Query(std::string_view query, const TypeInfo& rowType);
    virtual std::vector<RowPointer> Query(std::string_view query);

    int32_t TableCount() const { return static_cast<int32_t>(mTables.size()); }
    std::vector<std::string> TableNames() const;
    // By the name in the archive; null if no such table is registered.
    TableBase* GetTable(std::string_view name) const;
    RowConverter GetConverter(std::string_view name) const;
    RowCopier GetCopier(std::string_view name) const;

protected:
    ITableManager();

    /// The key of a row. Nothing if the field is of another kind or its value does not fit.
    template <class Key>
    static std::optional<Key> GetObjectFirstField(const TypeInfo& type, const void* row);

    /// Does nothing if the name is taken.
    void Register(TableBase& table, const RowFormat& format);
    /// Queues `callback` for Update(). Any thread may call it.
    void Post(std::function<void()> callback);
    void DropCallbacks();

    static std::unique_ptr<ITableManager> mInstance;

private:
    struct Registration {
        TableBase* table;
        RowFormat format;
    };

    const Registration* FindRegistration(std::string_view name) const;
    std::function<void()> TakeCallback();

    std::vector<Registration> mTables;
    std::mutex callbackMutex;
    std::deque<std::function<void()>> mCallBackQueue;
};
