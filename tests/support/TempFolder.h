#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

/// A fresh, empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view relative) const { return path + "/" + std::string(relative); }

    /// Writes a file, making the folders that lead to it, and returns its full path.
    std::string Write(std::string_view relative, std::string_view bytes) const;

private:
    std::string path;
};

/// The id of a process that has ended, for the drafts that a writer leaves when it dies.
pid_t DeadProcess();
