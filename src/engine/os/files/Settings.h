#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// One address, token or keyword of the build, from resources/settings.ini. Declare it at namespace scope
/// beside its user, so that a file that lacks it is refused at start-up:
///
///     const Setting kHelpdeskUrl("helpdesk.url");
///     Application::OpenUrl(kHelpdeskUrl.Value());
class Setting {
public:
    explicit Setting(const char* name);
    /// One that takes only these values: a file that gives it another is refused at start-up too.
    Setting(const char* name, std::initializer_list<std::string_view> choices);

    const std::string& Value() const;

private:
    const char* key;
};

namespace Settings {

/// Reads lines of "key = value". Throws std::runtime_error, naming file and line, for a malformed or repeated
/// line or a missing Setting. Without a call, the game's own file is read on first use.
void Load(const std::string& path);
std::string DefaultPath();

/// Replaces a value for this run. Throws std::runtime_error, naming the key, for a key that the file does not have, and
/// for a value that the setting does not take.
void Override(std::string_view key, std::string_view value);

} // namespace Settings
