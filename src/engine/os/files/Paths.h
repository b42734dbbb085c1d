#pragma once

#include <string>

/// Where the game keeps its data. A folder exists once it has been asked for, and has no trailing slash. What the game
/// makes of them is for the owner's eyes only, and so is the default data folder, however an earlier version left it.
namespace Paths {

/// Call before anything is read or stored. The default is "zelqor" under XDG_DATA_HOME.
/// Throws std::system_error if the folder cannot be made.
void SetDataDir(const std::string& folder);
std::string DataDir();

/// "<data-dir>/files": downloads that outlive the run.
std::string Persistent();

/// "<data-dir>/cache": what may be deleted at any time.
std::string Cache();

/// "<data-dir>/devtools": what the developer tools write for a developer to read.
std::string DeveloperFiles();

} // namespace Paths
