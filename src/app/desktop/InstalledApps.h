#pragma once

#include "engine/Prelude.h"

/// The apps that the desktop has beside the game, as its package manager tells of them: the partner wallet, under
/// both of its package ids, until a test or a script removes it. It lasts the process.
namespace InstalledApps {

struct App {
    std::string package;
    std::string versionName;
    int64_t versionCode = 0;
};

/// Nothing for a package that is not installed.
std::optional<App> Find(std::string_view package);
/// Gives whether it was installed.
bool Remove(std::string_view package);
/// Installs an app that the desktop has, again; gives false for a package that it has not.
bool Install(std::string_view package);

} // namespace InstalledApps
