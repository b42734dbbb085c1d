/*
 * Keeps the preferences in memory as a map of integers and texts, and stores them as one JSON
 * object in the data folder. The first use of a value loads the file through Current(), and later
 * calls work on that copy. Edits mark the copy as changed, and Save writes it out only then.
 * Reload drops the copy along with its unsaved edits.
 */
#include "engine/os/files/Prefs.h"

#include "engine/base/Log.h"
#include "engine/os/files/Files.h"
#include "engine/os/files/Paths.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <variant>

namespace {

using Entry = std::variant<int, std::string>;
using Values = std::map<std::string, Entry, std::less<>>;

struct Store {
    // Settled at loading, so a data folder chosen later takes effect only after Reload.
    std::string path;
    Values values;
    bool changed = false;
};

std::optional<Store> loaded;

// All or nothing: text that is not a JSON object, or a single value of another kind, rejects the
// whole document.
std::optional<Values> Parse(const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object())
        return std::nullopt;
    Values values;
    for (const auto& [key, value] : document.items()) {
        // The comparison refuses integers that do not fit an int: 3000000000 would turn into
        // -1294967296, which differs from its value as a double.
        if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else if (value.is_number_integer() && value.get<int>() == value.get<double>())
            values.emplace(key, value.get<int>());
        else
            return std::nullopt;
    }
    return values;
}

std::string Serialise(const Values& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values)
        std::visit([&](const auto& held) { document[key] = held; }, value);
    // Bytes that are not valid UTF-8 are written as replacement characters; the default handler
    // would throw.
    return document.dump(1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace);
}

/// The file may hold the only way into an account, so every damaged one is kept.
void SetAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Looks for a free name: ".damaged", then ".damaged2", ".damaged3" and so on, so that no
    // earlier copy is overwritten.
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = path + ".damaged" + std::to_string(number);
    std::filesystem::rename(path, aside, error);
    Log::Warning("The preferences are damaged; {0}",
                 error ? "they could not be set aside: " + error.message() : "they were set aside as " + aside);
}

Store Load() {
    Store store{.path = Paths::DataDir() + "/prefs.json"};
    Files::RemoveDeadDrafts(store.path);
    // A missing file is the normal first run and gives an empty store. One that exists but cannot
    // be read becomes empty text, which Parse rejects, so it is set aside like a damaged one.
    if (!std::filesystem::exists(store.path))
        return store;
    // It holds what signs the player in.
    if (std::optional<Values> values = Parse(Files::Read(store.path, Files::Readers::OwnerOnly).value_or("")))
        store.values = std::move(*values);
    else
        SetAside(store.path);
    return store;
}

Store& Current() {
    return loaded ? *loaded : loaded.emplace(Load());
}

template <class T>
const T* Find(std::string_view key) {
    // The pointer leads into the map, so use it before the entry is changed or deleted. It is null
    // both for a missing key and for a value of the other type.
    const auto found = Current().values.find(key);
    return found == Current().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, const Entry& value) {
    const auto [entry, added] = Current().values.try_emplace(std::string(key), value);
    // try_emplace leaves an existing entry alone, so exchange stores the new value and hands back
    // the old one to compare. Setting an equal value causes no write.
    if (added || std::exchange(entry->second, value) != value)
        Current().changed = true;
}

} // namespace

bool Prefs::HasKey(std::string_view key) {
    return Current().values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::DeleteKey(std::string_view key) {
    if (Current().values.erase(std::string(key)) > 0)
        Current().changed = true;
}

void Prefs::DeleteAll() {
    Current().values.clear();
    Current().changed = true;
}

void Prefs::Save() {
    // Looks at `loaded` directly, so that saving unused preferences does not read the file.
    if (!loaded || !loaded->changed)
        return;
    try {
        Files::WriteAtomically(loaded->path, Serialise(loaded->values), Files::Readers::OwnerOnly);
        // Cleared only once the write has returned, so after a failure the edits still count as
        // unsaved.
        loaded->changed = false;
    } catch (const std::system_error& error) {
        Log::Error("The preferences were not saved: {0}", error.what());
    }
}

void Prefs::Reload() {
    loaded.reset();
}
