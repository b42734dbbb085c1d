/*
 * Keeps the tables in registration order and carries work from a loading thread to the thread that
 * calls Update(). Register() fills the list, which the lookups by name search from the front.
 * Post() and TakeCallback() share a queue guarded by a mutex, while the list of tables has no lock
 * of its own. Loading and querying are left to subclasses: the versions here throw
 * std::logic_error. The process-wide manager lives in mInstance from Startup() to Shutdown().
 */
#include "tables/ITableManager.h"

namespace {

[[noreturn]] void ThrowNotSupported(std::string_view operation) {
    throw std::logic_error(Format("this table manager does not support {0}", operation));
}

} // namespace

std::unique_ptr<ITableManager> ITableManager::mInstance;

ITableManager::ITableManager() = default;

ITableManager::~ITableManager() = default;

// A later call leaves `factory` unused and opens the existing manager on the new path. The manager
// that the factory gives belongs to mInstance; after a null result nothing is opened.
void ITableManager::Startup(const Delegate<ITableManager*()>& factory, const std::string& path) {
    if (!mInstance)
        mInstance.reset(factory());
    if (mInstance)
        mInstance->Open(path, {});
}

void ITableManager::Shutdown() {
    // reset() empties mInstance before it runs the destructor, so HasOpenInstance() already
    // answers false during the teardown.
    mInstance.reset();
}

bool ITableManager::HasOpenInstance() {
    return mInstance && mInstance->IsOpen();
}

void ITableManager::Update() {
    // A callback runs after the lock is released, so it may call Post() itself; what it adds is
    // still run by this same loop.
    while (const std::function<void()> callback = TakeCallback())
        Guarded(callback);
}

void ITableManager::AddTables() {
    ThrowNotSupported("AddTables");
}

void ITableManager::ThreadOpen(Ref<Component>, std::string, Callback<float>, Callback<>) {
    ThrowNotSupported("ThreadOpen");
}

void ITableManager::Close() {
    mTables.clear();
}

void ITableManager::Open(const std::string&, std::span<const std::string>) {
    ThrowNotSupported("Open");
}

void ITableManager::LoadTables(std::span<const std::string>) {
    ThrowNotSupported("LoadTables");
}

std::vector<RowPointer> ITableManager::Query(std::string_view, const TableBase&) {
    ThrowNotSupported("Query");
}

std::vector<RowPointer> ITableManager::Query(std::string_view, const TypeInfo&) {
    ThrowNotSupported("Query");
}

std::vector<RowPointer> ITableManager::Query(std::string_view) {
    ThrowNotSupported("Query");
}

std::vector<std::string> ITableManager::TableNames() const {
    std::vector<std::string> names;
    for (const Registration& registration : mTables)
        names.push_back(registration.table->TableName());
    return names;
}

TableBase* ITableManager::GetTable(std::string_view name) const {
    const Registration* registration = FindRegistration(name);
    return registration ? registration->table : nullptr;
}

ITableManager::RowConverter ITableManager::GetConverter(std::string_view name) const {
    const Registration* registration = FindRegistration(name);
    return registration ? registration->format.readOne : nullptr;
}

ITableManager::RowCopier ITableManager::GetCopier(std::string_view name) const {
    const Registration* registration = FindRegistration(name);
    if (!registration)
        return nullptr;
    // The copier holds the TypeInfo instead of the registration, which can move when mTables grows
    // and is gone after Close().
    return [type = &registration->format.type()](const void* from, void* to) {
        for (const TypeInfo::Field& field : type->Fields())
            field.Type().assign(field.Address(to), field.Address(from));
    };
}

template <class Key>
std::optional<Key> ITableManager::GetObjectFirstField(const TypeInfo& type, const void* row) {
    if (type.Fields().empty())
        return std::nullopt;
    const TypeInfo::Field& first = type.Fields().front();
    const ValueKind kind = first.Type().kind;
    if constexpr (std::is_same_v<Key, std::string>) {
        if (kind == ValueKind::String)
            return *static_cast<const std::string*>(first.Address(row));
    } else if (kind == ValueKind::Signed || kind == ValueKind::Unsigned) {
        // A first field of -1 gives no uint32_t key instead of wrapping to 4294967295.
        if (const int64_t key = LoadInteger(first.Type(), first.Address(row)); std::in_range<Key>(key))
            return static_cast<Key>(key);
    }
    return std::nullopt;
}

// The template's body is visible in this file only, so a new key type needs its own line here.
template std::optional<uint32_t> ITableManager::GetObjectFirstField(const TypeInfo&, const void*);
template std::optional<int64_t> ITableManager::GetObjectFirstField(const TypeInfo&, const void*);
template std::optional<std::string> ITableManager::GetObjectFirstField(const TypeInfo&, const void*);

void ITableManager::Register(TableBase& table, const RowFormat& format) {
    if (!FindRegistration(table.TableName()))
        mTables.push_back({&table, format});
}

void ITableManager::Post(std::function<void()> callback) {
    const std::lock_guard lock(callbackMutex);
    mCallBackQueue.push_back(std::move(callback));
}

void ITableManager::DropCallbacks() {
    const std::lock_guard lock(callbackMutex);
    mCallBackQueue.clear();
}

// The result points into mTables, so it holds only until a Register() that adds a table, or
// Close().
const ITableManager::Registration* ITableManager::FindRegistration(std::string_view name) const {
    for (const Registration& registration : mTables)
        if (registration.table->TableName() == name)
            return &registration;
    return nullptr;
}

std::function<void()> ITableManager::TakeCallback() {
    const std::lock_guard lock(callbackMutex);
    // The empty function doubles as the end signal for the loop in Update().
    if (mCallBackQueue.empty())
        return nullptr;
    std::function<void()> callback = std::move(mCallBackQueue.front());
    mCallBackQueue.pop_front();
    return callback;
}
