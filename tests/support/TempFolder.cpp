/*
 * Makes a uniquely named folder for a test, writes files into it and deletes it at the end, and
 * supplies the id of a finished process.
 */
#include "support/TempFolder.h"

#include "engine/os/files/Files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "zelqor-XXXXXX") {
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    std::string file = *this / relative;
    Files::WriteAtomically(file, bytes);
    return file;
}

pid_t DeadProcess() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is reaped, the child lives on as a zombie and its id stays taken.
    waitpid(child, nullptr, 0);
    return child;
}
