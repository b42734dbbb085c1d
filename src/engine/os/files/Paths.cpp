#include "engine/os/files/Paths.h"

#include "engine/base/Log.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "zelqor";
    const char* home = std::getenv("HOME");
    return fs::absolute(fs::path(home ? home : ".") / ".local/share/zelqor");
}

fs::path& ChosenDataDir() {
    static fs::path folder = DefaultDataDir();
    return folder;
}

/// The default folder is the game's own, even when the player names it; another that the player names may hold more
/// than the game's.
bool& IsOwnDataDir() {
    static bool isOwn = true;
    return isOwn;
}

/// What the game keeps, the account id and what signs the player in among it, is for the owner's eyes only. A folder
/// that the game makes is so from the start. One of the game's own that is open to others, as an earlier version left
/// it, is closed to them when `isOwn`.
std::string Created(const fs::path& path, bool isOwn) {
    fs::path folder = path.lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        // The folders that lead to it are not the game's.
        if (folder.has_parent_path())
            fs::create_directories(folder.parent_path(), error);
        error.clear();
        if (mkdir(folder.c_str(), S_IRWXU) != 0) {
            const int failure = errno;
            if (failure != EEXIST || !fs::is_directory(folder, error))
                error.assign(failure == EEXIST ? ENOTDIR : failure, std::generic_category());
        }
    } else if (constexpr auto kOthers = fs::perms::group_all | fs::perms::others_all;
               isOwn && (fs::status(folder, error).permissions() & kOthers) != fs::perms::none) {
        std::error_code refused;
        fs::permissions(folder, kOthers, fs::perm_options::remove, refused);
        if (refused)
            Log::WarningOnce(folder.string() +
                             " is open to others, and could not be closed to them: " + refused.message());
    }
    if (error)
        throw std::system_error(error, "cannot make the folder " + folder.string());
    return folder;
}

std::string Within(std::string_view name) {
    Created(ChosenDataDir(), IsOwnDataDir());
    return Created(ChosenDataDir() / name, true);
}

} // namespace

void Paths::SetDataDir(const std::string& folder) {
    std::error_code unlike;
    const bool isOwn = fs::equivalent(Created(folder, false), DefaultDataDir(), unlike);
    ChosenDataDir() = fs::canonical(Created(folder, isOwn));
    IsOwnDataDir() = isOwn;
}

std::string Paths::DataDir() {
    return Created(ChosenDataDir(), IsOwnDataDir());
}

std::string Paths::Persistent() {
    return Within("files");
}

std::string Paths::Cache() {
    return Within("cache");
}

std::string Paths::DeveloperFiles() {
    return Within("devtools");
}
