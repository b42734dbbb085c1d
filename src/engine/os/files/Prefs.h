#pragma once

#include <string>
#include <string_view>

/// The player's stored preferences: integers and texts under any UTF-8 key. Main thread only.
/// They are read on first use; a damaged file is set aside and the game starts with none.
namespace Prefs {

bool HasKey(std::string_view key);

/// A key that holds the other type gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes what changed to disk, as quitting does too. A failure is logged, and the next call tries again.
void Save();

/// Forgets unsaved changes; the next use reads the file again.
void Reload();

} // namespace Prefs
