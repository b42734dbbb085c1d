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

/// What the game keeps, the account id and what signs the player in among it, is for the owner's eyes only. A folder
/// that the game makes is so from the start. One of the game's own within the data folder that is open to others, as
/// an earlier version left it, is closed to them when `isOwn`; the data folder may be one that the player named, and
/// is left as it is.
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
    Created(ChosenDataDir(), false);
    return Created(ChosenDataDir() / name, true);
}

} // namespace

void Paths::SetDataDir(const std::string& folder) {
    ChosenDataDir() = fs::canonical(Created(folder, false));
}

std::string Paths::DataDir() {
    return Created(ChosenDataDir(), false);
}

std::string Paths::Persistent() {
    return Within("files");
}

std::string Paths::Cache() {
    return Within("cache");
}
