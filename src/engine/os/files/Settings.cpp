/*
 * Reads "key = value" lines into a map and serves the values to Setting objects. Constructing a
 * Setting registers its key and permitted values, and Load checks a file against this register
 * before its values replace the current ones. Value and Override work on the loaded map and read
 * the default file first if there is none.
 */
#include "engine/os/files/Settings.h"

#include "engine/BuildPaths.h"
#include "engine/base/text/Strings.h"
#include "engine/os/files/Files.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct Declared {
    const char* key;
    /// Empty for any value.
    std::vector<std::string_view> choices;
};

std::vector<Declared>& DeclaredKeys() {
    // A static inside the function is made on first call, so Settings at namespace scope in other
    // source files can register whatever the order of initialisation.
    static std::vector<Declared> keys;
    return keys;
}

/// Throws, naming `where`, unless the setting takes the value.
void CheckChoice(std::string_view where, std::string_view key, std::string_view value) {
    // Goes through the whole list, since several Settings may declare one key, each with its own
    // choices. A key that nobody declared passes.
    for (const Declared& declared : DeclaredKeys()) {
        if (declared.key != key || declared.choices.empty() || std::ranges::count(declared.choices, value) > 0)
            continue;
        throw std::runtime_error(fmt::format("{}: the setting \"{}\" is {}, not \"{}\"", where, key,
                                             fmt::join(declared.choices, " or "), value));
    }
}

std::optional<Values> loaded;

Values& Current() {
    if (!loaded)
        Settings::Load(Settings::DefaultPath());
    return *loaded;
}

Values Parse(const std::string& path, const std::string& text) {
    Values values;
    std::istringstream lines(text);
    std::string rawLine;
    // Blank lines and comments are counted too, so that the number in an error matches the file.
    for (int number = 1; std::getline(lines, rawLine); ++number) {
        const std::string_view line = Strings::Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        // The first equals sign divides the line, so a value may hold more of them: "a = b=c"
        // gives "a" the value "b=c".
        const size_t equals = line.find('=');
        const std::string_view key = Strings::Trim(line.substr(0, equals));
        // An empty value is accepted, but an empty key or one with a space or tab inside is not.
        if (equals == line.npos || key.empty() || key.find_first_of(" \t") != key.npos)
            throw std::runtime_error(fmt::format("{}:{}: expected \"key = value\"", path, number));
        if (!values.emplace(key, Strings::Trim(line.substr(equals + 1))).second)
            throw std::runtime_error(fmt::format("{}:{}: \"{}\" is set twice", path, number, key));
    }
    return values;
}

} // namespace

Setting::Setting(const char* name) : Setting(name, {}) {}

Setting::Setting(const char* name, std::initializer_list<std::string_view> choices) : key(name) {
    // The name and the choices are kept as pointers to the caller's characters, which must live as
    // long as the program, as string literals do.
    DeclaredKeys().push_back({name, choices});
}

const std::string& Setting::Value() const {
    const auto found = Current().find(key);
    if (found == Current().end())
        throw std::runtime_error(fmt::format("the setting \"{}\" is missing", key));
    // The reference leads into the loaded map: an Override of this key changes the text behind it,
    // and another Load ends its life.
    return found->second;
}

void Settings::Load(const std::string& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw std::runtime_error(path + ": cannot be read");
    // Kept apart until every check has passed, so a refused file leaves the earlier values in
    // force. Keys without a Setting are kept as well.
    Values values = Parse(path, *text);
    for (const Declared& declared : DeclaredKeys()) {
        const auto found = values.find(declared.key);
        if (found == values.end())
            throw std::runtime_error(fmt::format("{}: the setting \"{}\" is missing", path, declared.key));
        CheckChoice(path, declared.key, found->second);
    }
    loaded = std::move(values);
}

std::string Settings::DefaultPath() {
    // The two literals are joined at compile time, so the macro must expand to a string literal.
    return ZELQOR_SOURCE_DIR "/resources/settings.ini";
}

void Settings::Override(std::string_view key, std::string_view value) {
    // A misspelt key would otherwise change nothing, without a word.
    if (!Current().contains(key))
        throw std::runtime_error(fmt::format("the override: there is no setting \"{}\"", key));
    CheckChoice("the override", key, value);
    Current()[std::string(key)] = value;
}
