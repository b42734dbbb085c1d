#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole-file access. Throughout the engine, bytes travel in a std::string.
namespace Files {

enum class Readers { Anyone, OwnerOnly };

/// Nothing if the file is missing or cannot be read. A file for its owner only, such as one that signs the player in,
/// is first made so if others may read or change it.
std::optional<std::string> Read(const std::string& path, Readers readers = Readers::Anyone);

/// Creates or replaces a file, and the folders that lead to it. Whenever the process dies, the path holds
/// the old or the new content, whole. Throws std::system_error.
void WriteAtomically(const std::string& path, std::string_view bytes, Readers readers = Readers::Anyone);

/// Removes what the writers of this path left beside it when they died mid-way. Those of live processes stay.
void RemoveDeadDrafts(const std::string& path);

} // namespace Files

/// A file that is written piece by piece beside its destination and takes its place only on Commit.
/// Every operation throws std::system_error when the system refuses.
class AtomicFile {
public:
    explicit AtomicFile(std::string path, Files::Readers readers = Files::Readers::Anyone);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void Write(std::string_view bytes);
    void Commit();

private:
    std::string destination;
    std::string draft;
    int descriptor = -1;
};
