#include "engine/os/files/Paths.h"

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

std::string Created(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw std::system_error(error, "cannot make the folder " + folder.string());
    return folder;
}

} // namespace

void Paths::SetDataDir(const std::string& folder) {
    ChosenDataDir() = fs::canonical(Created(folder));
}

std::string Paths::DataDir() {
    return Created(ChosenDataDir());
}

std::string Paths::Persistent() {
    return Created(ChosenDataDir() / "files");
}

std::string Paths::Cache() {
    return Created(ChosenDataDir() / "cache");
}
